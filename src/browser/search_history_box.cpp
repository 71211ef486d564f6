#include "browser/search_history_box.h"

#include "browser/hint_settings.h"
#include "browser/log.h"
#include "search/history/history_file.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>

#include <utility>

namespace pelvano::browser {
namespace {

// While the box has the focus it reaches this far left in the search panel, over the label.
constexpr int kWideLeft = 2;

const char* const kHint =
    "Arama yapmak istediğiniz \rkelime sayısı birden fazla ise \r araya + işaretini koyunuz";

} // namespace

SearchHistoryBox::SearchHistoryBox(QComboBox& box, QString filePath, QObject* parent)
    : QObject(parent), box_(box), filePath_(std::move(filePath)) {
    box_.setMaxCount(search::SearchHistory::kCapacity);
    box_.setInsertPolicy(QComboBox::NoInsert);
    box_.installEventFilter(this);
    if (QLineEdit* edit = box_.lineEdit())
        edit->installEventFilter(this);
}

void SearchHistoryBox::load() {
    QString error;
    const std::optional<QStringList> entries = search::readHistoryFile(filePath_, &error);
    if (!entries)
        qCWarning(lcBrowser, "Search history not loaded: %s", qPrintable(error));
    history_.replace(entries.value_or(QStringList{}));
    showEntries();
}

bool SearchHistoryBox::save(QString* error) {
    if (history_.isEmpty())
        return true;
    return search::writeHistoryFile(filePath_, history_.entries(), error);
}

bool SearchHistoryBox::clear(QString* error) {
    history_.clear();
    showEntries();
    return search::removeHistoryFile(filePath_, error);
}

void SearchHistoryBox::commitWord() {
    if (history_.commit(box_.currentText()))
        showEntries();
}

// Narrow is the box's place in the panel's layout, beside the label; the panel shrinks on a
// small screen, so the place is the layout's, not a fixed position.
void SearchHistoryBox::narrow() {
    if (QLayout* layout = box_.parentWidget() ? box_.parentWidget()->layout() : nullptr) {
        layout->invalidate();
        layout->activate();
    }
}

// Wide keeps the narrow box's right edge and reaches left over the label.
void SearchHistoryBox::widen() {
    narrow();
    const QRect place = box_.geometry();
    box_.setGeometry(QRect(QPoint(kWideLeft, place.top()), place.bottomRight()));
    box_.raise();
    box_.setToolTip(hintText(kHint));
}

// The box lists the whole history (beyond its capacity when a long file was loaded) and
// shows the newest word, or the placeholder without one.
void SearchHistoryBox::showEntries() {
    const QStringList& entries = history_.entries();
    box_.setMaxCount(std::max<int>(search::SearchHistory::kCapacity, int(entries.size())));
    box_.clear();
    box_.addItems(entries);
    if (entries.isEmpty())
        box_.setEditText(QString::fromLatin1(kPlaceholder));
    else
        box_.setCurrentIndex(0);
}

bool SearchHistoryBox::showsPlaceholder() const {
    return box_.currentText() == QLatin1String(kPlaceholder);
}

// The placeholder is selected whenever the user comes into the box, so that typing replaces
// it; a click that brings the focus would put the caret into it instead, so that click only
// selects.
void SearchHistoryBox::selectPlaceholder(Qt::FocusReason reason) {
    QLineEdit* edit = box_.lineEdit();
    if (!edit || !showsPlaceholder() || reason == Qt::ActiveWindowFocusReason ||
        reason == Qt::PopupFocusReason)
        return;
    edit->selectAll();
    clickSelects_ = reason == Qt::MouseFocusReason;
}

bool SearchHistoryBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == &box_) {
        widen();
        selectPlaceholder(static_cast<QFocusEvent*>(event)->reason());
    } else if (event->type() == QEvent::FocusOut && watched == &box_) {
        clickSelects_ = false;
        // The box's own drop-down takes the focus without the user leaving the box.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            narrow();
            commitWord();
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == box_.lineEdit() &&
               std::exchange(clickSelects_, false) && showsPlaceholder()) {
        box_.lineEdit()->selectAll();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pelvano::browser
