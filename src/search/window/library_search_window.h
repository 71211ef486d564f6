#pragma once

#include "found_document.h"

#include "search/index/library_search.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pelvano::search::index {
class IndexKeeper;
}

namespace pelvano::search {

// "Tüm Kütüphanede Ara": one query over every document of the reading sections. The results
// come while typing pauses (Enter at once), grouped by section and category with their counts,
// each document with a line of context; opening one asks for it to be shown in its section
// window. Searching runs off the window's thread; a newer query stops the older one.
class LibrarySearchWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTypingPauseMs = 350;
    // A query searched while typing pauses; shorter ones wait for Enter.
    static constexpr int kShortestAutomaticTerm = 3;

    explicit LibrarySearchWindow(index::IndexKeeper& keeper, QWidget* parent = nullptr);
    ~LibrarySearchWindow() override;

    // Shows the window with `text` in the query box (searched at once when not empty), or the
    // query as it was when `text` is empty.
    void showWithQuery(const QString& text);
    // Searches now what the box holds.
    void search();
    bool isSearching() const;

signals:
    void documentChosen(const pelvano::search::FoundDocument& document);
    // A search ended and its results are on screen.
    void resultsShown();

private:
    void buildWidgets();
    void queryEdited();
    void showResult(const index::LibraryResult& result);
    void addDocuments(QTreeWidgetItem* categoryItem);
    void openItem(QTreeWidgetItem* item);
    void showIndexProgress(const QString& text);
    void showStatus();

    index::IndexKeeper& keeper_;
    QLineEdit* queryBox_;
    QCheckBox* anyBox_;
    QComboBox* sectionBox_;
    QPushButton* searchButton_;
    QTreeWidget* results_;
    QLabel* status_;
    QTimer typingPause_;
    QFutureWatcher<index::LibraryResult> watcher_;
    std::shared_ptr<std::atomic_bool> stop_;
    // The search on screen: its terms and categories, whose documents are added on demand.
    QString shownText_;
    QStringList shownTerms_;
    std::vector<index::CategoryResult> shownCategories_;
    QString resultText_;
    QString progressText_;
};

} // namespace pelvano::search
