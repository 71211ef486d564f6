// The archive keyword search of the reading windows: the titles found replace the list, the
// status bar and the viewer's summary say what was searched, the boxes end as they should,
// and a click on a result shows the words highlighted.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_window.h"
#include "content/catalogue/catalogue.h"
#include "content/codepage/codepage.h"
#include "content/install/password_roles.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_list.h"
#include "reading/window/window_state.h"
#include "search/scan/search_terms.h"
#include "search/window/found_document.h"
#include "support/recording_navigator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;
using content::Section;

namespace {

// Tests the keyword search over one category of a reading window, using archives that a fresh
// FixtureLibrary writes for each test. Each test opens a SectionWindow for a section, loads a
// category, types words into that section's word box, triggers its search action and polls until
// the window state stops scanning, because the scan runs while the event loop turns. kShapes gives
// each section the object names of those widgets and the completion text its messages end with.
// The data-driven tests read an int from the "shape" column and index kShapes with it. The checks
// cover the result list, status panels 1 and 4, the viewer's summary, term marking with F4
// walking, stopping, closing mid-scan and failing archives.
struct SearchShape {
    Section section;
    // Object name of the QAction that searches the category on screen. It is found with findChild,
    // so a renamed action gives null and the QVERIFY or trigger on it fails.
    const char* searchItem;
    // Check box whose ticked state is the window state's markingTerms, as
    // listAndBoxesFollowTheState shows; when it is ticked, opened results show the terms in red
    // bold.
    const char* activeBox;
    // Check box bound to the state's matchAny. Unticked, every term must occur: "vergi+usul" keeps
    // Birinci and Üçüncü but drops İkinci, which holds only "vergisi".
    const char* orBox;
    const char* wordBox;
    // Tail of the status-bar and summary texts after a search that found two records; zeroResults
    // rewrites "(2 kayıt" to "(0 kayıt" in it.
    const char* completion;
};

// Rows are Tax, CompanyLaw, SocialSecurity, Accountancy in that order, matching the ints the
// "shape" column carries. Tax alone uses other object names and a lower-case completion.
const SearchShape kShapes[] = {
    {Section::Tax, "MenuItem1", "CheckBox2", "CheckBox3", "Edit1",
     "araması bitti (2 kayıt bulundu)."},
    {Section::CompanyLaw, "araara", "CheckBox3", "CheckBox1", "Edit4",
     "Arama bitti (2 kayıt bulundu)."},
    {Section::SocialSecurity, "BuBlmdeAra1", "CheckBox3", "CheckBox1", "Edit4",
     "Arama bitti (2 kayıt bulundu)."},
    {Section::Accountancy, "BuBlmdeAra1", "CheckBox3", "CheckBox1", "Edit4",
     "Arama bitti (2 kayıt bulundu)."},
};

// The window on the screen with the keyboard, for keys sent to it.
bool shownActive(QWidget* window) {
    // QTest::keyClick delivers F4 to the widget, but the window's shortcuts respond only once it
    // is the active window. Showing and activating it, then waiting, gives that.
    window->show();
    window->activateWindow();
    // Returns false if activation times out, so every caller wraps this in QVERIFY rather than
    // sending keys blind.
    return QTest::qWaitForWindowActive(window);
}

} // namespace

class SectionWindowSearchTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, so each test gets new archives, an empty
    // dialogs.messages list and empty navigator calls.
    void init() { library_ = std::make_unique<FixtureLibrary>(); }

    void searchesTheCategoryOnScreen_data() { addReadingWindowRows("shape"); }
    // Matching is case-insensitive, Turkish dotted İ included, and works on substrings. "VERGİ
    // USULÜ" therefore matches both "vergi" and "usul", and Üçüncü is found next to Birinci.
    void searchesTheCategoryOnScreen() {
        QFETCH(int, shape);
        const SearchShape& s = kShapes[shape];
        const content::CategoryDescriptor& row = content::categories(s.section).front();
        library_->writeArchive(row.archiveName(), content::contentPasswordRole(s.section),
                               {{"Birinci", rtfText(QStringLiteral("Vergi Usul Kanunu uyarınca"))},
                                {"İkinci", rtfText(QStringLiteral("katma değer vergisi"))},
                                {"Üçüncü", rtfText(QStringLiteral("VERGİ USULÜ ve KDV"))}});
        // The window is owned here and destroyed at the end of the test, before the next init
        // replaces the library.
        std::unique_ptr<SectionWindow> window(openWindow(*library_, s.section));
        window->loadCategory(row);
        auto* box = window->findChild<QComboBox*>(QString::fromLatin1(s.wordBox));
        box->setEditText(QStringLiteral("vergi+usul"));
        // Unticking match-any before the search makes it an all-terms search; the result list
        // depends on this.
        window->findChild<QCheckBox*>(QString::fromLatin1(s.orBox))->setChecked(false);
        auto* search = window->findChild<QAction*>(QString::fromLatin1(s.searchItem));
        QVERIFY(search && search->isEnabled());
        search->trigger();
        // QTRY_VERIFY spins the event loop until the scan reports done, by default for up to five
        // seconds. Reading the list earlier would see it unfinished.
        QTRY_VERIFY(!window->state().scanning());

        QCOMPARE(window->documentList().titles(), (QStringList{"Birinci", "Üçüncü"}));
        QCOMPARE(archiveNameField(window.get())->text(), row.archiveName());
        // Panel 1 holds the fixture banner, then "   -   ", then the words quoted with a space
        // inside each quote, then the section's completion.
        QCOMPARE(statusPanelText(window.get(), 1),
                 QString::fromUtf8(FixtureLibrary::kBanner) +
                     QStringLiteral("   -   \" vergi+usul \" kelimesini ") +
                     QString::fromUtf8(s.completion));
        // The summary starts with an empty line, so after the split the header is item 1 and the
        // completion line is item 2. Other tests rely on that index.
        const QStringList summary = viewerText(window.get()).split(QLatin1Char('\n'));
        QCOMPARE(summary, (QStringList{
                              "",
                              "PELVANO PROGRAMI " + row.headerText() + " Bölümündeki ",
                              "\"vergi+usul\" kelimesini " + QString::fromUtf8(s.completion),
                              "",
                              "BULUNAN KAYITLARIN BAŞLIKLARI :",
                              "",
                              "Birinci",
                              "Üçüncü",
                          }));
        QVERIFY2(statusPanelText(window.get(), 3).isEmpty(), "the summary is no edit");
        // The summary goes into the viewer without undo history, so Undo cannot bring back the
        // text that was there before.
        QVERIFY(!window->viewer().document()->isUndoAvailable());
        // The search leaves the marking box ticked even though this test never touched it; the
        // marking checks below depend on that.
        QVERIFY(window->findChild<QCheckBox*>(QString::fromLatin1(s.activeBox))->isChecked());
        QVERIFY(!window->findChild<QCheckBox*>(QString::fromLatin1(s.orBox))->isChecked());
        // A hidden window makes every child report not visible, so the list is required to be
        // visible only when the window itself is.
        QVERIFY(window->documentList().isVisible() || !window->isVisible());

        // A result opened with "Aktif" ticked shows the first term red and bold.
        window->documentList().setCurrentRow(1);
        // Row 1 is Üçüncü, "VERGİ USULÜ ve KDV".
        window->openCurrentItem();
        // QTextCursor::charFormat reports the character before the cursor, so position 1 gives the
        // format of the 'V' at index 0.
        QTextCursor marked(window->viewer().document());
        marked.setPosition(1);
        QCOMPARE(marked.charFormat().foreground().color(), QColor(255, 0, 0));
        QCOMPARE(marked.charFormat().fontWeight(), int(QFont::Bold));

        // «VERGİ USULÜ ve KDV»: two hits, walked with F4 and Shift+F4, wrapping at the ends.
        QCOMPARE(statusPanelText(window.get(), 4), QStringLiteral("2 eşleşme"));
        // The window must be active for F4 to work. Panel 4 goes from "2 eşleşme" to "1 / 2" on
        // the first F4 and wraps from 2 back to 1 on the third. Shift+F4 then steps back from 1 to
        // 2.
        QVERIFY(shownActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F4);
        QCOMPARE(window->viewer().textCursor().selectedText(), QStringLiteral("VERGİ"));
        QCOMPARE(statusPanelText(window.get(), 4), QStringLiteral("1 / 2 eşleşme"));
        QTest::keyClick(window.get(), Qt::Key_F4);
        // The selection covers only the term "USUL", not the whole word "USULÜ".
        QCOMPARE(window->viewer().textCursor().selectedText(), QStringLiteral("USUL"));
        QTest::keyClick(window.get(), Qt::Key_F4);
        QCOMPARE(statusPanelText(window.get(), 4), QStringLiteral("1 / 2 eşleşme"));
        QTest::keyClick(window.get(), Qt::Key_F4, Qt::ShiftModifier);
        QCOMPARE(statusPanelText(window.get(), 4), QStringLiteral("2 / 2 eşleşme"));
    }

    // A document the whole-library search found: its category listing what was found there,
    // the document open with the terms marked and walked with F4; the drop-down and
    // Ctrl+Shift+F ask for that search with the words in the box.
    void showsADocumentTheLibrarySearchFound() {
        // Index 1 is used, not the first category, so the window must load the archive named in
        // the found record rather than any default.
        const content::CategoryDescriptor& row = content::categories(Section::Tax)[1];
        library_->writeArchive(row.archiveName(), content::contentPasswordRole(Section::Tax),
                               {{"Birinci", rtfText(QStringLiteral("Vergi Usul Kanunu uyarınca"))},
                                {"İkinci", rtfText(QStringLiteral("katma değer"))},
                                {"Üçüncü", rtfText(QStringLiteral("VERGİ USULÜ ve KDV"))}});
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
        // The found list becomes the document list, and title picks the current row. searchText
        // fills the word box, and terms, cut with splitSearchTerms, drive the marking.
        window->showFound({.section = Section::Tax,
                           .archive = row.archiveName(),
                           .title = QStringLiteral("Üçüncü"),
                           .found = {QStringLiteral("Birinci"), QStringLiteral("Üçüncü")},
                           .searchText = QStringLiteral("vergi+usul"),
                           .terms = search::splitSearchTerms(QStringLiteral("vergi+usul"))});
        QCOMPARE(window->documentList().titles(), (QStringList{"Birinci", "Üçüncü"}));
        QCOMPARE(window->documentList().currentTitle(), QStringLiteral("Üçüncü"));
        QCOMPARE(archiveNameField(window.get())->text(), row.archiveName());
        QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("Edit1"))->currentText(),
                 QStringLiteral("vergi+usul"));
        // CheckBox2 is Tax's marking box; showing a found document ticks it, so panel 4 counts the
        // marked terms in Üçüncü.
        QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->isChecked());
        QCOMPARE(statusPanelText(window.get(), 4), QStringLiteral("2 eşleşme"));
        QVERIFY(shownActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F4);
        QCOMPARE(window->viewer().textCursor().selectedText(), QStringLiteral("VERGİ"));

        RecordingNavigator& navigator = library_->navigator;
        // Earlier calls are cleared so that only the two requests made below are compared.
        navigator.calls.clear();
        // The shortcut and the drop-down item each record one "library search" call with the box
        // text, hence the two identical entries expected.
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        auto* item = window->findChild<QAction*>(QStringLiteral("TumKutuphanedeAra"));
        QVERIFY(item);
        item->trigger();
        QCOMPARE(navigator.calls,
                 (QStringList{"library search vergi+usul", "library search vergi+usul"}));
    }

    // The list and the search bar's boxes show the window's state: titles set on the state
    // are listed with no second write, and the boxes and the state follow each other.
    void listAndBoxesFollowTheState() {
        // No archive is written, because this test drives the window state directly.
        const SearchShape& s = kShapes[0];
        std::unique_ptr<SectionWindow> window(openWindow(*library_, s.section));
        reading::WindowState& state = window->state();
        // Setting titles on the state alone fills the list, so the list follows the state.
        state.setTitles({"Birinci", "İkinci"});
        QCOMPARE(window->documentList().titles(), (QStringList{"Birinci", "İkinci"}));
        // Showing another archive on the state clears the list, here to zero rows.
        state.showArchive("kdvmd.dan", nullptr);
        QCOMPARE(window->documentList().count(), 0);

        auto* active = window->findChild<QCheckBox*>(QString::fromLatin1(s.activeBox));
        auto* any = window->findChild<QCheckBox*>(QString::fromLatin1(s.orBox));
        // State and boxes are bound both ways: state setters tick the boxes, and unticking the
        // boxes clears the state.
        state.setMarkingTerms(true);
        state.setMatchAny(true);
        QVERIFY(active->isChecked() && any->isChecked());
        active->setChecked(false);
        any->setChecked(false);
        QVERIFY(!state.markingTerms() && !state.matchAny());
    }

    // The terms are cut once, when the search starts: a result opened after the word box was
    // edited is marked with the terms searched for, not with the box's new text.
    void resultsAreMarkedWithTheTermsSearchedFor() {
        const SearchShape& s = kShapes[0];
        const content::CategoryDescriptor& row = content::categories(s.section).front();
        library_->writeArchive(row.archiveName(), content::contentPasswordRole(s.section),
                               {{"Birinci", rtfText(QStringLiteral("vergi ve usul"))}});
        std::unique_ptr<SectionWindow> window(openWindow(*library_, s.section));
        window->loadCategory(row);
        auto* box = window->findChild<QComboBox*>(QString::fromLatin1(s.wordBox));
        // Leading and trailing spaces are dropped and the word is lower-cased, so "  Vergi " is
        // stored as the single term "vergi".
        box->setEditText(QStringLiteral("  Vergi "));
        window->findChild<QAction*>(QString::fromLatin1(s.searchItem))->trigger();
        QTRY_VERIFY(!window->state().scanning());
        QCOMPARE(window->state().searchTerms(), QStringList{"vergi"});

        // The box is edited after the scan. The result opened next must still be marked with
        // "vergi", not "usul".
        box->setEditText(QStringLiteral("usul"));
        window->documentList().setCurrentRow(0);
        window->openCurrentItem();
        // "vergi ve usul" holds "vergi" once, so one match.
        QCOMPARE(statusPanelText(window.get(), 4), QStringLiteral("1 eşleşme"));
        QTextCursor marked(window->viewer().document());
        marked.setPosition(1);
        QCOMPARE(marked.charFormat().fontWeight(), int(QFont::Bold));
        // Position 10 gives the format of index 9, the 'u' of "usul". It stays normal weight,
        // which proves the new box text was not used for marking.
        marked.setPosition(10);
        QCOMPARE(marked.charFormat().fontWeight(), int(QFont::Normal));
    }

    // Nothing found: the list ends empty and both completion texts carry 0.
    void zeroResults_data() { addReadingWindowRows("shape"); }
    // "harç" does not occur in "Vergi Usul Kanunu", so the scan finds nothing.
    void zeroResults() {
        QFETCH(int, shape);
        const SearchShape& s = kShapes[shape];
        const content::CategoryDescriptor& row = content::categories(s.section).front();
        library_->writeArchive(row.archiveName(), content::contentPasswordRole(s.section),
                               {{"Birinci", rtfText(QStringLiteral("Vergi Usul Kanunu"))}});
        std::unique_ptr<SectionWindow> window(openWindow(*library_, s.section));
        window->loadCategory(row);
        window->findChild<QComboBox*>(QString::fromLatin1(s.wordBox))
            ->setEditText(QStringLiteral("harç"));
        window->findChild<QAction*>(QString::fromLatin1(s.searchItem))->trigger();
        QTRY_VERIFY(!window->state().scanning());

        const QString completion =
            QString::fromUtf8(s.completion)
                .replace(QStringLiteral("(2 kayıt"), QStringLiteral("(0 kayıt"));
        QVERIFY(window->documentList().titles().isEmpty());
        // The banner is not compared here, only the tail, which is the quoted words plus the
        // zero-count completion.
        QVERIFY(statusPanelText(window.get(), 1)
                    .endsWith(QStringLiteral("\" harç \" kelimesini ") + completion));
        QCOMPARE(viewerText(window.get()).split(QLatin1Char('\n')).value(2),
                 "\"harç\" kelimesini " + completion);
        // The menu bar ends enabled after a scan with no results as well.
        QVERIFY(window->menuBar()->isEnabled());
    }

    // A window closed while its scan runs goes away at once; the scan's threads stop with it
    // and the next window searches the same archive.
    void closingMidScan_data() { addReadingWindowRows("shape"); }
    // 400 entries, named "Madde 000" to "Madde 399" with zero-padded three-digit numbers, keep the
    // scan running long enough that it still reports scanning straight after the trigger.
    void closingMidScan() {
        QFETCH(int, shape);
        const SearchShape& s = kShapes[shape];
        const content::CategoryDescriptor& row = content::categories(s.section).front();
        Entries entries;
        for (int i = 0; i < 400; ++i)
            entries.emplace_back(QStringLiteral("Madde %1").arg(i, 3, 10, QLatin1Char('0')),
                                 rtfText(QStringLiteral("vergi usul")));
        library_->writeArchive(row.archiveName(), content::contentPasswordRole(s.section), entries);
        // One pass closes the window before destroying it, the other destroys it without a close,
        // so both teardown paths are tested.
        for (const bool closeFirst : {true, false}) {
            std::unique_ptr<SectionWindow> window(openWindow(*library_, s.section));
            window->loadCategory(row);
            window->findChild<QComboBox*>(QString::fromLatin1(s.wordBox))
                ->setEditText(QStringLiteral("vergi"));
            window->findChild<QAction*>(QString::fromLatin1(s.searchItem))->trigger();
            QVERIFY(window->state().scanning());
            if (closeFirst)
                window->close();
            window.reset();
            // The short wait lets queued events from the stopped scan arrive after the window is
            // gone.
            QTest::qWait(20);
        }
        // A new window must search the same archive to the end, all 400 titles, with no error
        // dialog.
        std::unique_ptr<SectionWindow> again(openWindow(*library_, s.section));
        again->loadCategory(row);
        again->findChild<QComboBox*>(QString::fromLatin1(s.wordBox))
            ->setEditText(QStringLiteral("usul"));
        again->findChild<QAction*>(QString::fromLatin1(s.searchItem))->trigger();
        QTRY_VERIFY(!again->state().scanning());
        QCOMPARE(again->documentList().titles().size(), 400);
        QVERIFY(library_->dialogs.messages.isEmpty());
    }

    // No category is loaded, so the list is empty. The search is refused with a message, no scan
    // starts and the start page stays in the viewer.
    void emptyListIsRefused() {
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
        window->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
        QCOMPARE(library_->dialogs.messages, QStringList{"Aranacak alanı seçiniz."});
        QVERIFY(!window->state().scanning());
        QCOMPARE(viewerText(window.get()), QString::fromUtf8(FixtureLibrary::kStartPageText));
    }

    // An archive that went away after the list was filled: the window's message, and the
    // window back as it was before the search.
    void vanishedArchiveIsReported() {
        const content::CategoryDescriptor& row = content::categories(Section::Tax).front();
        library_->writeArchive(row.archiveName(), content::PasswordRole::TaxArchive,
                               {{"Birinci", rtfText(QStringLiteral("vergi"))}});
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
        window->loadCategory(row);
        // The archive is damaged after the list was filled, so loading succeeded but the scan
        // cannot open the file.
        library_->writeDamagedArchive(row.archiveName());
        window->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
        QTRY_VERIFY(!window->state().scanning());
        QCOMPARE(library_->dialogs.messages,
                 QStringList{"Could not open \"" + row.archiveName() + "\"!"});
        // After the failure the list still shows the titles from before the search.
        QCOMPARE(window->documentList().titles(), QStringList{"Birinci"});
        QVERIFY(window->menuBar()->isEnabled());
    }

    // "Durdur" ends the scan early: the titles found are among the first ones tested, and
    // the window ends as after a full search.
    void stopKeepsAPrefix() {
        // Tax object names are used directly: Edit1, MenuItem1, CheckBox2.
        const content::CategoryDescriptor& row = content::categories(Section::Tax).front();
        Entries entries;
        QStringList titles;
        for (int i = 0; i < 400; ++i) {
            titles << QStringLiteral("Madde %1").arg(i, 3, 10, QLatin1Char('0'));
            entries.emplace_back(titles.back(), rtfText(QStringLiteral("vergi usul")));
        }
        library_->writeArchive(row.archiveName(), content::PasswordRole::TaxArchive, entries);
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
        window->loadCategory(row);
        window->findChild<QComboBox*>(QStringLiteral("Edit1"))
            ->setEditText(QStringLiteral("vergi"));
        window->findChild<QAction*>(QStringLiteral("MenuItem1"))->trigger();
        QVERIFY(window->state().scanning());
        // Stop is clicked right after the trigger, while scanning is still true.
        window->findChild<QPushButton*>(QStringLiteral("durdur"))->click();
        QTRY_VERIFY(!window->state().scanning());

        const QStringList found = window->documentList().titles();
        // The titles found must be the first N of the archive, in archive order. If the scan
        // finished before the stop took effect, N is 400 and the "bitti" ending applies.
        QCOMPARE(found, titles.mid(0, found.size()));
        // Every document holds the word, so fewer titles than documents means a stop left
        // some untested; the texts must not call that list complete.
        const QString ending =
            (found.size() < titles.size() ? QStringLiteral("araması durduruldu (%1 kayıt "
                                                           "bulundu, liste eksik).")
                                          : QStringLiteral("araması bitti (%1 kayıt bulundu)."))
                .arg(found.size());
        QCOMPARE(statusPanelText(window.get(), 1),
                 QString::fromUtf8(FixtureLibrary::kBanner) +
                     QStringLiteral("   -   \" vergi \" kelimesini ") + ending);
        QCOMPARE(viewerText(window.get()).split(QLatin1Char('\n')).value(2),
                 QStringLiteral("\"vergi\" kelimesini ") + ending);
        QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->isChecked());
        QVERIFY(window->menuBar()->isEnabled());
        // The stop button is hidden again once the scan ends.
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("durdur"))->isVisible());
    }

    // The hit count belongs to the document it was counted in: a search's summary, with or
    // without results, shows none.
    void hitCountLeavesWithItsDocument() {
        const content::CategoryDescriptor& row = content::categories(Section::Tax).front();
        library_->writeArchive(row.archiveName(), content::PasswordRole::TaxArchive,
                               {{"Birinci", rtfText(QStringLiteral("vergi ve vergi"))},
                                {"İkinci", rtfText(QStringLiteral("harç"))}});
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
        // The window is activated first because each pass sends F4.
        QVERIFY(shownActive(window.get()));
        window->loadCategory(row);
        auto* box = window->findChild<QComboBox*>(QStringLiteral("Edit1"));
        auto* search = window->findChild<QAction*>(QStringLiteral("MenuItem1"));
        // One pass searches words that find Birinci, the other words that find nothing. Both must
        // clear panel 4.
        for (const QString& words : {QStringLiteral("vergi"), QStringLiteral("gümrük")}) {
            box->setEditText(QStringLiteral("vergi"));
            window->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->setChecked(true);
            // Row 0 is Birinci, "vergi ve vergi", whose two hits make the first F4 read "1 / 2".
            window->documentList().setCurrentRow(0);
            window->openCurrentItem();
            QTest::keyClick(window.get(), Qt::Key_F4);
            QCOMPARE(statusPanelText(window.get(), 4), QStringLiteral("1 / 2 eşleşme"));

            box->setEditText(words);
            search->trigger();
            QTRY_VERIFY(!window->state().scanning());
            QVERIFY2(statusPanelText(window.get(), 4).isEmpty(), qPrintable(words));
            // The category is reloaded so the next pass again has Birinci at row 0; after "gümrük"
            // the list is empty.
            window->loadCategory(row);
        }
    }

    // Enter in the word box searches the category on screen, as the drop-down's first command.
    void enterInTheBoxSearches_data() { addReadingWindowRows("shape"); }
    void enterInTheBoxSearches() {
        QFETCH(int, shape);
        const SearchShape& s = kShapes[shape];
        const content::CategoryDescriptor& row = content::categories(s.section).front();
        library_->writeArchive(row.archiveName(), content::contentPasswordRole(s.section),
                               {{"Birinci", rtfText(QStringLiteral("gelir vergisi"))},
                                {"İkinci", rtfText(QStringLiteral("harç"))}});
        std::unique_ptr<SectionWindow> window(openWindow(*library_, s.section));
        window->loadCategory(row);
        auto* box = window->findChild<QComboBox*>(QString::fromLatin1(s.wordBox));
        box->setEditText(QStringLiteral("harç"));
        // Return in the word box starts the same search as the action.
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!window->state().scanning());
        // Only İkinci holds "harç".
        QCOMPARE(window->documentList().titles(), QStringList{"İkinci"});
        QVERIFY(statusPanelText(window.get(), 1).contains(QStringLiteral("\" harç \"")));
    }

    // Every reading window finds in the document with Ctrl+F and F3, TForm4 without a menu
    // item for it.
    void findKeysInEveryWindow() {
        for (const SearchShape& shape : kShapes) {
            std::unique_ptr<SectionWindow> window(openWindow(*library_, shape.section));
            // The actions are looked up on the viewer, not the window, and identified by object
            // name.
            auto* find = window->viewer().findChild<QAction*>(QStringLiteral("SearchFind"));
            auto* next = window->viewer().findChild<QAction*>(QStringLiteral("SearchFindNext"));
            QVERIFY(find && next);
            QCOMPARE(find->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
            QCOMPARE(next->shortcut(), QKeySequence(Qt::Key_F3));
        }
    }

private:
    // The library is owned by the test object and replaced in init, which destroys the previous
    // one.
    std::unique_ptr<FixtureLibrary> library_;
};

// QTEST_MAIN builds the application and runs the private slots. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(SectionWindowSearchTest)
#include "test_section_window_search.moc"
