// "Tüm Kütüphanede Ara" on the demo library: results while typing pauses, grouped by section
// and category with their counts and exactly the titles the index search finds, lines of
// context, a section filter, short words left for Enter, and a document opened by Enter.
#include "index_fixture.h"

#include "search/index/index_keeper.h"
#include "search/window/library_search_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using namespace pelvano;
using namespace pelvano::testing;

namespace {

// The upper bound for the index build and for each search to show.
constexpr int kWaitMs = 60000;

QString withoutCount(QString caption) {
    // Cuts from the last " (", so "Vergi Mevzuatı (12)" becomes "Vergi Mevzuatı". With no " (",
    // lastIndexOf gives -1, and left(-1) returns the whole caption.
    return caption.left(caption.lastIndexOf(QStringLiteral(" (")));
}

} // namespace

class LibrarySearchWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the test functions. Both tests share this library and keeper, and they
    // search only after finished shows that the index is built.
    void initTestCase() {
        QVERIFY(fixture_.writeDemoLibrary());
        keeper_ =
            std::make_unique<search::index::IndexKeeper>(fixture_.file(), fixture_.settings());
        QSignalSpy finished(keeper_.get(), &search::index::IndexKeeper::finished);
        keeper_->start();
        QVERIFY(finished.wait(kWaitMs));
    }

    void resultsComeGroupedWhileTyping() {
        search::LibrarySearchWindow window(*keeper_);
        QVERIFY(shownEmpty(window));
        auto* query = window.findChild<QLineEdit*>(QStringLiteral("queryBox"));
        auto* results = window.findChild<QTreeWidget*>(QStringLiteral("results"));
        QSignalSpy shown(&window, &search::LibrarySearchWindow::resultsShown);
        QTest::keyClicks(query, QStringLiteral("VERGI"));
        QVERIFY(shown.wait(kWaitMs));
        // Five key clicks give exactly one shown result, so the search waits for typing to pause.
        QCOMPARE(shown.count(), 1); // one search once typing paused, not one per letter

        const auto expected = fixture_.search(search::splitSearchTerms(QStringLiteral("VERGI")),
                                              search::MatchMode::All);
        QVERIFY(expected.count() > 0);
        QStringList categories;
        QStringList titles;
        int sectionTotal = 0;
        for (int s = 0; s < results->topLevelItemCount(); ++s) {
            QTreeWidgetItem* section = results->topLevelItem(s);
            // The count in the section caption is read from the text after the last '(' with the
            // closing ')' chopped off: "Vergi Mevzuatı (12)" gives "12)", then 12.
            sectionTotal += section->text(0).section(QLatin1Char('('), -1).chopped(1).toInt();
            for (int c = 0; c < section->childCount(); ++c) {
                QTreeWidgetItem* category = section->child(c);
                categories << withoutCount(category->text(0));
                // Each category is expanded before its document rows are read.
                category->setExpanded(true);
                for (int d = 0; d < category->childCount(); ++d)
                    titles << category->child(d)->text(0);
            }
        }
        QStringList expectedCategories;
        QStringList expectedTitles;
        for (const auto& category : expected.categories) {
            expectedCategories << category.archive.category;
            expectedTitles += category.titles;
        }
        // The window must list the same categories and titles, in the same order, as the fixture's
        // search in All mode.
        QCOMPARE(categories, expectedCategories);
        QCOMPARE(titles, expectedTitles);
        QCOMPARE(sectionTotal, expected.count());
        // Taken before the section filter, so that the later check compares against the unfiltered
        // count.
        const int expectedSections = results->topLevelItemCount();
        // The law is named along with the kind of document.
        QVERIFY(categories.filter(QStringLiteral(" › ")).size() > 0);
        // Section, then category, then document. Column 1 of a document row holds its line of
        // context, which must contain the word in some case.
        QTreeWidgetItem* first = results->topLevelItem(0)->child(0)->child(0);
        QVERIFY2(first->text(1).contains(QStringLiteral("vergi"), Qt::CaseInsensitive) ||
                     first->text(1).contains(QStringLiteral("VERGİ")),
                 qPrintable(first->text(1)));

        // One section only.
        auto* sections = window.findChild<QComboBox*>(QStringLiteral("sectionBox"));
        // Choosing a section in the box runs the search again, and shows only that section's
        // group.
        sections->setCurrentIndex(sections->findText(QStringLiteral("Vergi Mevzuatı")));
        QVERIFY(shown.wait(kWaitMs));
        QCOMPARE(results->topLevelItemCount(), 1);
        QVERIFY(results->topLevelItem(0)->text(0).startsWith(QStringLiteral("Vergi Mevzuatı (")));
        QVERIFY(expectedSections > 1);
    }

    void shortWordsWaitForEnterAndEnterOpensADocument() {
        search::LibrarySearchWindow window(*keeper_);
        QVERIFY(shownEmpty(window));
        auto* query = window.findChild<QLineEdit*>(QStringLiteral("queryBox"));
        auto* results = window.findChild<QTreeWidget*>(QStringLiteral("results"));
        QSignalSpy shown(&window, &search::LibrarySearchWindow::resultsShown);
        QTest::keyClicks(query, QStringLiteral("ka"));
        // Two letters start no search on a pause. Waiting three pause lengths without a result
        // shows that none was started.
        QVERIFY(!shown.wait(search::LibrarySearchWindow::kTypingPauseMs * 3));
        // Enter searches even for short words.
        QTest::keyClick(query, Qt::Key_Return);
        QVERIFY(shown.wait(kWaitMs));
        QVERIFY(results->topLevelItemCount() > 0);

        QTreeWidgetItem* category = results->topLevelItem(0)->child(0);
        QTreeWidgetItem* document = category->child(0);
        QVERIFY(document);
        results->setFocus();
        results->setCurrentItem(document);
        QSignalSpy chosen(&window, &search::LibrarySearchWindow::documentChosen);
        // Enter on a document row emits documentChosen once. It carries the title, the text typed,
        // the terms split from it, the list of titles found and the archive.
        QTest::keyClick(results, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        const auto found = chosen.first().first().value<search::FoundDocument>();
        QCOMPARE(found.title, document->text(0));
        QCOMPARE(found.searchText, QStringLiteral("ka"));
        QCOMPARE(found.terms, QStringList{QStringLiteral("ka")});
        QVERIFY(found.found.contains(found.title));
        QVERIFY(!found.archive.isEmpty());
    }

private:
    static bool shownEmpty(search::LibrarySearchWindow& window) {
        // Opens the window with an empty query and waits until it is shown, so that typing and
        // timers act on a visible window.
        window.showWithQuery({});
        return QTest::qWaitForWindowExposed(&window);
    }

    // Declared before keeper_, so it is destroyed after the keeper, which was built from its file
    // and settings.
    IndexFixture fixture_;
    std::unique_ptr<search::index::IndexKeeper> keeper_;
};

QTEST_MAIN(LibrarySearchWindowTest)
#include "test_library_search_window.moc"
