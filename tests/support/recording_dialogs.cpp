#include "support/recording_dialogs.h"

#include <QApplication>
#include <QWidget>

namespace pelvano::testing {

void RecordingDialogs::inform(QWidget*, const QString& text) {
    messages << text;
    windowsAtMessage << visibleWindows();
}

dialogs::UserDialogs::Answer RecordingDialogs::askYesNoCancel(QWidget* parent,
                                                              const QString& text) {
    inform(parent, text);
    return answer;
}

QStringList visibleWindows() {
    QStringList names;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names << widget->objectName();
    }
    names.sort();
    return names;
}

} // namespace pelvano::testing
