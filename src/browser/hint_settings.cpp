/*
 * Sets tooltips for the whole application: an aqua palette, and an application event filter that
 * shows any widget's own tooltip for kHintDisplayMs. The installed filter also shows that the
 * settings are already applied, so a second call returns early.
 */
#include "browser/hint_settings.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace pelvano::browser {
namespace {

// Shows a widget's own hint with the long display time; everything else is left to Qt.
class LongHintFilter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Objects that are not widgets, and widgets without a tooltip, fall through to Qt's usual
        // handling.
        if (!widget || widget->toolTip().isEmpty())
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, kHintDisplayMs);
        return true;
    }
};

} // namespace

void applyApplicationHintSettings() {
    // Without an application object there is nothing to install into.
    if (!qApp || qApp->findChild<LongHintFilter*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);
    qApp->installEventFilter(new LongHintFilter(qApp));
}

QString hintText(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace pelvano::browser

#include "hint_settings.moc"
