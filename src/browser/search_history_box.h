#pragma once

#include "search/history/search_history.h"

#include <QObject>
#include <QString>

class QComboBox;

namespace pelvano::browser {

// The search box as the window's search history: its drop-down lists the history, newest
// first; leaving the box commits the typed word; entering widens it over its label and
// leaving narrows it again. Coming into the box selects the placeholder, so typing replaces it.
class SearchHistoryBox final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kPlaceholder = "kelime";

    // filePath: the window's history file in the program folder.
    SearchHistoryBox(QComboBox& box, QString filePath, QObject* parent = nullptr);
    SearchHistoryBox(const SearchHistoryBox&) = delete;
    SearchHistoryBox& operator=(const SearchHistoryBox&) = delete;

    // Fills the box from the file, showing its newest word; without a file the box shows
    // the placeholder. An unreadable file gives an empty history and is logged.
    void load();
    // Writes a history that holds words; an empty one writes nothing. False, with the reason,
    // when the file could not be written (the old file is kept).
    bool save(QString* error);
    // Empties the history, removes its file and shows the placeholder. False, with the
    // reason, when the file could not be removed.
    bool clear(QString* error);
    // Commits the box text as leaving the box does.
    void commitWord();
    // The narrow layout a search starts with.
    void narrow();

    const search::SearchHistory& history() const { return history_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showEntries();
    void widen();
    bool showsPlaceholder() const;
    void selectPlaceholder(Qt::FocusReason reason);

    QComboBox& box_;
    QString filePath_;
    search::SearchHistory history_;
    // The click that brought the focus into the box selects the placeholder, not a position.
    bool clickSelects_ = false;
};

} // namespace pelvano::browser
