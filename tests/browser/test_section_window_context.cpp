// The viewer's context menu of the reading windows: its search commands take the viewer's
// selection into the search box by each window's rules before searching, and the word-adding
// command appends the selection to the box as one more term.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_window.h"
#include "content/catalogue/catalogue.h"
#include "content/codepage/codepage.h"
#include "content/install/password_roles.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_list.h"
#include "reading/window/window_state.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextCursor>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;
using content::Section;

namespace {

// Shown by the tax and company-law windows when a search or word-adding command gets a selection
// shorter than two characters.
const QString kFirstMessage =
    QStringLiteral("Arama yapabilmek için en az iki harften oluşan kelime seçmelisiniz!!");
// Shown by the social-security window when its first command or its category commands get a
// selection that is too short.
const QString kSocialSecurityMessage =
    QStringLiteral("Bu alandan arama yapmak için en az 2 harflik bir kelime seçmelisiniz!");

// The context-menu layout and control names expected of one reading window. Its index in kWindows
// is the value of each data row's "window" column.
struct Window {
    Section section;
    // The objectName of the window's search combo box.
    const char* wordBox;
    const char* firstCommand;
    const char* firstObjectName;
    bool separatorAfterFirst;
    // The number of flattened leaf paths between the head and rest. Submenus count through their
    // items, not as entries of their own.
    int categoryCommands;
    QStringList rest; // "-" for a separator
    const char* addWordObjectName;
    const char* addWordHint; // empty when none
};

// The order matters: indices 0 to 3 are Tax, CompanyLaw, SocialSecurity and Accountancy. Rows
// named TForm1, TForm3, TForm4 and TForm9 use these indices in turn.
const Window kWindows[] = {
    {Section::Tax, "Edit1", "Seçili Olan Kelimeyi Ara", "KelAra", true, 83,
     QStringList{"Bu Dosyada Ara", "-", "Aramaya Kelime Ekle", "Seçili Olanı &Kopyala",
                 "Tümünü Seç", "&Yapıştır"},
     "AramayaKelimEkle1", "Seçili Kelimenin Arama İşlemi için aramaya eklenmesi"},
    {Section::CompanyLaw, "Edit4", "Seçili Kelimeyi Bu Bölümde Ara", "AraKel", true, 12,
     QStringList{"-", "&Kopyala", "Tümünü Seç", "Ara", "Aramaya Kelime Ekle", "&Yapıştır"},
     "AramayaKelimeEkle1", ""},
    {Section::SocialSecurity, "Edit4", "Bu Bölümde Ara", "MenuItem1", false, 17,
     QStringList{"Aramaya Kelime Ekle", "-", "Kopyala", "Yapıştır", "-", "Tümünü Seç"},
     "AramayaKelimeAl1", ""},
    {Section::Accountancy, "Edit4", "Bu Bölümde Ara", "BuBlmdeAra2", false, 16,
     QStringList{"-", "Tümünü Seç", "Ara", "&Kopyala", "Arama İçin Kelime Al"}, "AramainKelimeAl1",
     "Arama İçin Kelime Al"},
};

// One separator or leaf command of the flattened menu, with its path.
struct MenuEntry {
    QString path;
    QAction* action;
};

// Walks depth first. A submenu's own action is not recorded, only its items with "<submenu text> /
// " in front, for example "Ödeme Kaydedici Cihazların / Sirkülerde Ara". A separator is always
// recorded as a bare "-", whatever its depth.
void flatten(QMenu* menu, const QString& prefix, std::vector<MenuEntry>& out) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            out.push_back({QStringLiteral("-"), action});
        else if (action->menu())
            flatten(action->menu(), prefix + action->text() + QStringLiteral(" / "), out);
        else
            out.push_back({prefix + action->text(), action});
    }
}

// The viewer's context menu is found by its objectName.
QMenu* contextMenu(SectionWindow* window) {
    return window->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
}

std::vector<MenuEntry> contextEntries(SectionWindow* window) {
    std::vector<MenuEntry> entries;
    flatten(contextMenu(window), QString(), entries);
    return entries;
}

// Rebuilds the flattened list on every call and returns the first entry whose path matches
// exactly, or null when none does.
QAction* contextAction(SectionWindow* window, const QString& path) {
    for (const MenuEntry& entry : contextEntries(window)) {
        if (entry.path == path)
            return entry.action;
    }
    return nullptr;
}

// The index is the one into kWindows, so it must match the window's section.
QComboBox* wordBox(SectionWindow* window, int index) {
    return window->findChild<QComboBox*>(QString::fromLatin1(kWindows[index].wordBox));
}

// Shows text in the viewer and selects length characters from start.
void selectInViewer(SectionWindow* window, const QString& text, int start, int length) {
    // The text is loaded as RTF, then a selection is made from start to start + length by moving
    // the cursor with KeepAnchor. A length of 0 leaves only a bare cursor at start.
    reading::DocumentViewer& viewer = window->viewer();
    QVERIFY(viewer.loadEntryData(rtfText(text)));
    QTextCursor cursor(viewer.document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);
}

} // namespace

class SectionWindowContextTest : public QObject {
    Q_OBJECT

private slots:
    // Every test gets a fresh library, so the dialog messages of one test never reach the next.
    void init() { library_ = std::make_unique<FixtureLibrary>(); }

    // First command, separator, category commands, then the window's own entries; the viewer
    // pops this menu instead of its standard one.
    void menuListsTheWindowsEntries_data() { addReadingWindowRows("window"); }
    void menuListsTheWindowsEntries() {
        QFETCH(int, window);
        const Window& w = kWindows[window];
        std::unique_ptr<SectionWindow> section(openWindow(*library_, w.section));
        const std::vector<MenuEntry> entries = contextEntries(section.get());

        // The head is the first command plus, in the tax and company-law windows, a separator
        // right after it.
        const int head = w.separatorAfterFirst ? 2 : 1;
        // For Tax this is 2 + 83 + 6 = 91 entries. For SocialSecurity it is 1 + 17 + 6 = 24.
        QCOMPARE(int(entries.size()), head + w.categoryCommands + int(w.rest.size()));
        QCOMPARE(entries[0].path, QString::fromUtf8(w.firstCommand));
        QCOMPARE(entries[0].action->objectName(), QString::fromLatin1(w.firstObjectName));
        if (w.separatorAfterFirst)
            QCOMPARE(entries[1].path, QStringLiteral("-"));
        // The category commands must form one block with no separator between them.
        for (int i = head; i < head + w.categoryCommands; ++i)
            QVERIFY2(entries[i].path != QStringLiteral("-"), qPrintable(entries[i].path));
        QStringList rest;
        for (std::size_t i = head + w.categoryCommands; i < entries.size(); ++i)
            rest << entries[i].path;
        QCOMPARE(rest, w.rest);

        auto* addWord = section->findChild<QAction*>(QString::fromLatin1(w.addWordObjectName));
        QVERIFY(addWord);
        // The add-word action must carry Ctrl+E and belong to the viewer's own actions, which lets
        // the key work there without the menu, as ctrlEAddsTheWordFromTheViewer relies on.
        QCOMPARE(addWord->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        if (*w.addWordHint)
            QCOMPARE(addWord->toolTip(), QString::fromUtf8(w.addWordHint));
        QVERIFY(section->viewer().actions().contains(addWord));

        QMenu* menu = contextMenu(section.get());
        QWidget* viewport = section->viewer().viewport();
        // A mouse context event sent to the viewport must pop up the window's menu in place of the
        // standard one. The menu is hidden afterwards so it does not stay open into the next test.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                viewport->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(viewport, &event);
        QVERIFY(menu->isVisible());
        menu->hide();
    }

    // The tax window keeps its category commands in their own order and hints for company law.
    void categoryCommandsFollowTheirTables() {
        std::unique_ptr<SectionWindow> tax(openWindow(*library_, Section::Tax));
        QStringList paths;
        for (const MenuEntry& entry : contextEntries(tax.get()))
            paths << entry.path;
        // The prefix is the submenu text plus the " / " that flatten inserts.
        const QString prefix = QStringLiteral("Ödeme Kaydedici Cihazların / ");
        // Checking the two paths before this one and the one after it fixes the order of four
        // neighbouring category commands.
        const qsizetype court = paths.indexOf(prefix + "Danıştay Kararlarında Ara");
        QVERIFY(court > 0);
        QCOMPARE(paths.mid(court - 2, 4),
                 (QStringList{prefix + "Kanun Maddelerinde Ara", prefix + "Tebliğlerinde Ara",
                              prefix + "Danıştay Kararlarında Ara", prefix + "Sirkülerde Ara"}));

        std::unique_ptr<SectionWindow> company(openWindow(*library_, Section::CompanyLaw));
        // The company-law window gives both its first command and its category commands their own
        // tooltips.
        QCOMPARE(contextAction(company.get(), "Seçili Kelimeyi Bu Bölümde Ara")->toolTip(),
                 QStringLiteral("Seçilen Kelimeyi Bu Konu İçinde Arama Yapmak için "));
        QCOMPARE(contextAction(company.get(), "Kooperatifler Kanununda Ara")->toolTip(),
                 QStringLiteral("Kelimeyi Kooperatifler Kanununda Arar"));
    }

    // What each window puts into the search box from the selection, and which commands refuse
    // a selection shorter than two characters (counted before trimming).
    void selectionEntersTheSearchBox_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("command"); // empty: the first command
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        // Viewer text: "  KDV ile GELİR x"
        const QString kdv = QStringLiteral("Katma Değer Vergisinin / Tebliğlerde Ara");
        const QString circulars = QStringLiteral("Katma Değer Vergisinin / Sirkülerde Ara");
        const QString circulars5520 = QStringLiteral("Kurumlar Vergisinin (5520) / Sirkülerde Ara");
        const QString cooperatives = QStringLiteral("Kooperatifler Kanununda Ara");
        const QString unemployment = QStringLiteral("İşsizlik Kanununda Ara");
        const QString current = QStringLiteral("Güncel Bilgilerde Ara");
        // The box starts as "kelime". A refused selection leaves it as it was and raises the
        // short-selection message.
        QTest::newRow("TForm1 first, one character")
            << 0 << "" << 16 << 1 << "kelime" << kFirstMessage;
        // Two blanks pass the length check because it counts them before trimming. The box still
        // keeps "kelime", and no message appears.
        QTest::newRow("TForm1 first, two blanks keep the box") << 0 << "" << 0 << 2 << "kelime"
                                                               << "";
        // The tax window's first command lowers the case of the selection, so "GELİR" becomes
        // "gelir".
        QTest::newRow("TForm1 first, folded") << 0 << "" << 10 << 5 << "gelir"
                                              << "";
        // "  KDV " is trimmed to "KDV" and then lowered to "kdv".
        QTest::newRow("TForm1 category, trimmed and folded") << 0 << kdv << 0 << 6 << "kdv"
                                                             << "";
        // The tax window's category commands take even a one-character selection.
        QTest::newRow("TForm1 category, one character") << 0 << kdv << 16 << 1 << "x"
                                                        << "";
        // The circulars command takes the selection untrimmed and in its own case, while the 5520
        // circulars command folds it like the other tax commands.
        QTest::newRow("TForm1 circulars as selected") << 0 << circulars << 0 << 6 << "  KDV "
                                                      << "";
        QTest::newRow("TForm1 circulars 5520 folded") << 0 << circulars5520 << 0 << 6 << "kdv"
                                                      << "";
        // The company-law first command refuses a short selection with the same message as the tax
        // window, yet it keeps a longer one exactly as selected.
        QTest::newRow("TForm3 first, one character")
            << 1 << "" << 16 << 1 << "kelime" << kFirstMessage;
        QTest::newRow("TForm3 first, as selected") << 1 << "" << 0 << 6 << "  KDV "
                                                   << "";
        QTest::newRow("TForm3 category, one character") << 1 << cooperatives << 16 << 1 << "x"
                                                        << "";
        // The social-security window refuses a short selection with its own message, from both its
        // first command and its category commands.
        QTest::newRow("TForm4 first, one character")
            << 2 << "" << 16 << 1 << "kelime" << kSocialSecurityMessage;
        QTest::newRow("TForm4 category, one character")
            << 2 << unemployment << 16 << 1 << "kelime" << kSocialSecurityMessage;
        QTest::newRow("TForm4 category, as selected") << 2 << unemployment << 10 << 5 << "GELİR"
                                                      << "";
        // With nothing selected, the Accountancy window's first command leaves the box as it is.
        QTest::newRow("TForm9 first, nothing selected keeps the box")
            << 3 << "" << 3 << 0 << "kelime"
            << "";
        QTest::newRow("TForm9 category, as selected") << 3 << current << 0 << 6 << "  KDV "
                                                      << "";
    }
    void selectionEntersTheSearchBox() {
        QFETCH(int, window);
        QFETCH(QString, command);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, box);
        QFETCH(QString, message);
        std::unique_ptr<SectionWindow> section(openWindow(*library_, kWindows[window].section));
        selectInViewer(section.get(), QStringLiteral("  KDV ile GELİR x"), start, length);
        // Cleared after opening, so only messages raised by the command are counted.
        library_->dialogs.messages.clear();
        const QString path =
            command.isEmpty() ? QString::fromUtf8(kWindows[window].firstCommand) : command;
        QAction* action = contextAction(section.get(), path);
        QVERIFY(action);
        action->trigger();
        // The search may run asynchronously, so QTRY_VERIFY polls until scanning ends before the
        // box is read.
        QTRY_VERIFY(!section->state().scanning());

        QCOMPARE(wordBox(section.get(), window)->currentText(), box);
        // An empty expected message means neither short-selection message appeared. Other dialogs
        // are not ruled out here.
        if (message.isEmpty())
            QVERIFY(!library_->dialogs.messages.contains(kFirstMessage) &&
                    !library_->dialogs.messages.contains(kSocialSecurityMessage));
        else
            QCOMPARE(library_->dialogs.messages, QStringList{message});
    }

    // A selection over two paragraphs enters the one-line box with a blank between them.
    void selectionOverParagraphsBecomesOneLine() {
        std::unique_ptr<SectionWindow> section(openWindow(*library_, kWindows[1].section));
        // In this RTF source, \par breaks the paragraph. Characters 0 to 8 span "KDV", the break
        // and "GELİR" (3 + 1 + 5), and the company-law first command keeps the selection as
        // selected apart from joining the lines.
        selectInViewer(section.get(), QStringLiteral("KDV\\par GELİR"), 0, 9);
        QAction* action = contextAction(section.get(), QString::fromUtf8(kWindows[1].firstCommand));
        QVERIFY(action);
        action->trigger();
        QTRY_VERIFY(!section->state().scanning());
        QCOMPARE(wordBox(section.get(), 1)->currentText(), QStringLiteral("KDV GELİR"));
    }

    // A category command loads its own category and searches the selection there; the first
    // command searches the category on screen. With nothing selected, where no length check
    // refuses it, the words already in the box are searched.
    void commandSearchesTheSelection_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("command"); // empty: the first command
        QTest::addColumn<QString>("archive");
        QTest::addColumn<int>("selected");
        // In "  KDV ile", the selection starts at position 2, so a length of 3 selects "KDV" and a
        // length of 0 selects nothing.
        QTest::newRow("TForm1 category") << 0 << "Katma Değer Vergisinin / Tebliğlerde Ara"
                                         << "kdvtb.dan" << 3;
        QTest::newRow("TForm4 first") << 2 << ""
                                      << "issmd.dan" << 3;
        QTest::newRow("TForm1 category, nothing selected")
            << 0 << "Katma Değer Vergisinin / Tebliğlerde Ara"
            << "kdvtb.dan" << 0;
        QTest::newRow("TForm3 category, nothing selected") << 1 << "Kooperatifler Kanununda Ara"
                                                           << "koopmd.dan" << 0;
        QTest::newRow("TForm9 first, nothing selected") << 3 << ""
                                                        << "smmmmd.dan" << 0;
    }
    void commandSearchesTheSelection() {
        QFETCH(int, window);
        QFETCH(QString, command);
        QFETCH(QString, archive);
        QFETCH(int, selected);
        const Section sectionId = kWindows[window].section;
        // Written with the section's content role. "Birinci" and "Üçüncü" contain kdv in some
        // letter case and "İkinci" does not, so the expected hits match regardless of case.
        library_->writeArchive(archive, content::contentPasswordRole(sectionId),
                               {{"Birinci", rtfText(QStringLiteral("KDV iadesi"))},
                                {"İkinci", rtfText(QStringLiteral("gelir vergisi"))},
                                {"Üçüncü", rtfText(QStringLiteral("kdv oranları"))}});
        std::unique_ptr<SectionWindow> section(openWindow(*library_, sectionId));
        // The first command searches the category already on screen, so it must be loaded first.
        // Category commands load their own category.
        if (command.isEmpty())
            section->loadCategory(*content::categoryByArchive(sectionId, archive));
        // "kdv" is what gets searched when the selection is empty.
        wordBox(section.get(), window)->setEditText(QStringLiteral("kdv"));
        selectInViewer(section.get(), QStringLiteral("  KDV ile"), 2, selected);
        const QString path =
            command.isEmpty() ? QString::fromUtf8(kWindows[window].firstCommand) : command;
        contextAction(section.get(), path)->trigger();
        QTRY_VERIFY(!section->state().scanning());

        QCOMPARE(archiveNameField(section.get())->text(), archive);
        // Sorted before the comparison, so the check does not depend on the order the search lists
        // its hits in.
        QStringList found = section->documentList().titles();
        found.sort();
        QCOMPARE(found, (QStringList{"Birinci", "Üçüncü"}));
        if (selected == 0)
            QCOMPARE(wordBox(section.get(), window)->currentText(), QStringLiteral("kdv"));
        QVERIFY(library_->dialogs.messages.isEmpty());
    }

    // Ctrl+E: the trimmed selection replaces the placeholder or an empty box and is otherwise
    // appended as one more term; only the tax and company-law windows refuse a short one.
    void wordAddingAppendsTheSelection_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        // Viewer text: "KDV ile gelir x"
        QTest::newRow("TForm1 placeholder") << 0 << "kelime" << 0 << 4 << "KDV"
                                            << "";
        // A further term is joined to the box text with '+'.
        QTest::newRow("TForm1 appends") << 0 << "KDV" << 8 << 5 << "KDV+gelir"
                                        << "";
        // The tax window refuses the one-character "x", so the box keeps "KDV".
        QTest::newRow("TForm1 one character") << 0 << "KDV" << 14 << 1 << "KDV" << kFirstMessage;
        QTest::newRow("TForm3 one character")
            << 1 << "kelime" << 14 << 1 << "kelime" << kFirstMessage;
        QTest::newRow("TForm3 empty box") << 1 << "" << 8 << 5 << "gelir"
                                          << "";
        // The social-security window takes the single character and replaces the placeholder with
        // it.
        QTest::newRow("TForm4 one character") << 2 << "kelime" << 14 << 1 << "x"
                                              << "";
        // An empty selection still replaces the placeholder, which leaves the box empty.
        QTest::newRow("TForm9 nothing selected") << 3 << "kelime" << 2 << 0 << ""
                                                 << "";
        // "Kelime" with a capital K does not count as the placeholder, so the selection is
        // appended to it.
        QTest::newRow("TForm9 placeholder case matters")
            << 3 << "Kelime" << 8 << 5 << "Kelime+gelir"
            << "";
    }
    void wordAddingAppendsTheSelection() {
        QFETCH(int, window);
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, after);
        QFETCH(QString, message);
        std::unique_ptr<SectionWindow> section(openWindow(*library_, kWindows[window].section));
        QComboBox* box = wordBox(section.get(), window);
        box->setEditText(before);
        selectInViewer(section.get(), QStringLiteral("KDV ile gelir x"), start, length);
        library_->dialogs.messages.clear();
        // The add-word action is triggered directly, without opening the context menu.
        section->findChild<QAction*>(QString::fromLatin1(kWindows[window].addWordObjectName))
            ->trigger();

        QCOMPARE(box->currentText(), after);
        QCOMPARE(library_->dialogs.messages,
                 message.isEmpty() ? QStringList() : QStringList{message});
    }

    // The key works in the viewer without opening the menu.
    void ctrlEAddsTheWordFromTheViewer() {
        std::unique_ptr<SectionWindow> tax(openWindow(*library_, Section::Tax));
        // The window must be shown and active for the key to reach the viewer and its shortcut.
        tax->show();
        tax->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tax.get()));
        selectInViewer(tax.get(), QStringLiteral("KDV ile gelir"), 0, 4);
        tax->viewer().setFocus();
        // The key goes to the viewer, which holds the add-word action among its own actions.
        QTest::keyClick(&tax->viewer(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(wordBox(tax.get(), 0)->currentText(), QStringLiteral("KDV"));
    }

private:
    // Replaced in init before every test function and data row.
    std::unique_ptr<FixtureLibrary> library_;
};

QTEST_MAIN(SectionWindowContextTest)
#include "test_section_window_context.moc"
