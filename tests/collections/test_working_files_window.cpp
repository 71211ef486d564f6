/*
 * Drives the working-files window end to end against a FixtureLibrary. Tests write an "aa.dan"
 * archive of small RTF documents under the section-archive password role, open the window through
 * the Opened guard, and act on it with clicks, keys, menu actions and the store button. They then
 * check widgets found by object name, the dialogs and navigator calls the fixture records, and the
 * archive's entries read back through entries(). The fixture's dialogs.answer decides every
 * question, so it is set before the action that asks. Write failures are forced by making the
 * library folder read-only with setFolderWritable, and the folder is made writable again before
 * anything is compared.
 */
#include "collections/window/working_files_window.h"
#include "content/archive/content_archive.h"
#include "content/codepage/codepage.h"
#include "reading/viewer/document_viewer.h"
#include "reading/viewer/format_bar.h"
#include "reading/window/document_list.h"
#include "reading/window/panel_status_bar.h"
#include "reading/window/window_access.h"
#include "reading/window/window_state.h"
#include "support/fixture_library.h"
#include "support/writable_folder.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace pelvano;
using namespace pelvano::reading;
using namespace pelvano::testing;
using pelvano::collections::WorkingFilesWindow;

namespace {

// Builds a one-paragraph RTF document whose bold first word is `name`, converted to codepage 1254
// to match the declared \ansicpg1254. As clickOpensAWorkingFile shows, workingFile("Vekil")
// displays as "Vekil dilekçe metni". The same bytes also serve as the expected entry when nothing
// has been stored over it.
QByteArray workingFile(const QString& name) {
    return QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1254 {\\b ") + content::toCp1254(name) +
           QByteArrayLiteral("} dilek\\'e7e metni\\par}");
}

using Answer = dialogs::UserDialogs::Answer;

// The working files in "aa.dan" with their documents.
QMap<QString, QByteArray> entries(FixtureLibrary& library) {
    // Returns an empty map when "aa.dan" cannot be opened, for instance before anything has been
    // stored, so a size of 0 covers both no archive and an empty one.
    content::ContentArchive archive(library.folder());
    QMap<QString, QByteArray> found;
    if (!archive.openArchive(QStringLiteral("aa.dan")))
        return found;
    // The password for the same role that writeArchive is given, so entries written by the fixture
    // and by the window both extract. An entry that fails to extract maps to "unreadable", so it
    // fails the comparison instead of silently disappearing.
    const auto& password = library.settings().password(content::PasswordRole::SectionArchive);
    for (const QString& title : archive.listEntries())
        found.insert(title, archive.extractEntry(title, password).value_or("unreadable"));
    return found;
}

// A working-files window on the library; the window deletes itself when closed.
struct Opened {
    // A QPointer clears itself when the window deletes itself on close, so the destructor's delete
    // becomes a delete of null (a no-op) and tests can poll isNull().
    QPointer<WorkingFilesWindow> window;

    // The window is only shown, without waiting for it to become active; tests that type into it
    // set focus explicitly first.
    explicit Opened(FixtureLibrary& library) : window(new WorkingFilesWindow(library.context())) {
        window->resize(1000, 700);
        window->show();
    }
    // Closing is not asked about when the test ends.
    ~Opened() { delete window.data(); }
    // Not copyable, so two guards can never delete the same window.
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    // Finds a descendant by object name and returns null when none matches; every caller
    // dereferences the result, so each name used must exist.
    template <typename T> T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    DocumentList* list() const { return child<DocumentList>("ListBox1"); }
    DocumentViewer* viewer() const { return child<DocumentViewer>("RichEdit1"); }
    QString field(const char* name) const { return child<QLineEdit>(name)->text(); }
    // Searches the menu bar's actions and one level of their submenus by exact text, padding
    // spaces included, as in "  Dosya Sil   ". Deeper submenus are not searched, and null means no
    // match.
    QAction* menuItem(const QString& text) const {
        for (QAction* action : window->menuBar()->actions()) {
            if (action->text() == text)
                return action;
            if (action->menu() != nullptr) {
                for (QAction* item : action->menu()->actions()) {
                    if (item->text() == text)
                        return item;
                }
            }
        }
        return nullptr;
    }
    // Clicks the centre of the row's visual rectangle in the viewport, so selection goes through
    // the same mouse path a user takes and not through setCurrentRow.
    void click(int row) const {
        DocumentList* documents = list();
        const QRect item = documents->visualRect(documents->model()->index(row, 0));
        QTest::mouseClick(documents->viewport(), Qt::LeftButton, {}, item.center());
    }
};

} // namespace

class TestWorkingFilesWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheStartPageWithTheListedFiles();
    void clickOpensAWorkingFile();
    void unreadableArchiveIsReported_data();
    void unreadableArchiveIsReported();
    void layoutButtonsShowAndHideTheList();
    void menusNavigate_data();
    void menusNavigate();
    void storeAsksThenOpensTheStoredFile();
    void unsavedTextIsAskedAbout_data();
    void unsavedTextIsAskedAbout();
    void failedStoreKeepsTheText();
    void deleteRemovesTheCurrentItem();
    void contextMenuEditsTheViewer();
};

// Five titles are written out of order; the expected list is neither their written order nor raw
// code-point order, since upper-case "Zeta dilekçe" sorts last and "Çek örneği" falls between "b"
// and "İhtarname".
void TestWorkingFilesWindow::opensOnTheStartPageWithTheListedFiles() {
    FixtureLibrary library;
    library.writeArchive(QStringLiteral("aa.dan"), content::PasswordRole::SectionArchive,
                         {{QStringLiteral("Zeta dilekçe"), workingFile(QStringLiteral("Z"))},
                          {QStringLiteral("İhtarname"), workingFile(QStringLiteral("İ"))},
                          {QStringLiteral("ahmet"), workingFile(QStringLiteral("a"))},
                          {QStringLiteral("Çek örneği"), workingFile(QStringLiteral("Ç"))},
                          {QStringLiteral("b"), workingFile(QStringLiteral("b"))}});
    const Opened opened(library);
    WorkingFilesWindow& window = *opened.window;

    QCOMPARE(window.objectName(), QStringLiteral("TForm7"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Nivora Pelvano - Çalışma Dosyaları"));
    QCOMPARE(
        opened.list()->titles(),
        (QStringList{QStringLiteral("ahmet"), QStringLiteral("b"), QStringLiteral("Çek örneği"),
                     QStringLiteral("İhtarname"), QStringLiteral("Zeta dilekçe")}));
    // The first row is current, yet the viewer still shows the start page and Edit6 stays empty:
    // making a row current on opening does not open its file.
    QCOMPARE(opened.list()->currentRow(), 0);
    QCOMPARE(opened.child<QLabel>("StaticText1")->text(), QStringLiteral("ÇALIŞMA DOSYALARI "));
    QCOMPARE(opened.viewer()->toPlainText(), QString::fromUtf8(FixtureLibrary::kStartPageText));
    QVERIFY(!opened.viewer()->isReadOnly());
    QVERIFY(opened.child<FormatBar>("FormatBar")->isVisible());

    // No working file is open yet.
    QCOMPARE(opened.field("Edit2"), QStringLiteral("aa.dan"));
    QCOMPARE(opened.field("Edit6"), QString());
    // The name field starts with a prompt as its actual text. This differs from the deletion
    // notice in deleteRemovesTheCurrentItem, which is only a placeholder.
    QCOMPARE(opened.field("Edit1"), QStringLiteral("Saklanacak dosya adını buraya giriniz"));
    QVERIFY(opened.child<QLineEdit>("Edit1")->isEnabled());
    QVERIFY(opened.child<QToolButton>("ToolButton3")->isEnabled());
    QVERIFY(opened.menuItem(QStringLiteral("  Dosya Sil   "))->isEnabled());

    const auto* status = opened.child<PanelStatusBar>("StatusBar1");
    QCOMPARE(status->panelText(1), QString::fromUtf8(FixtureLibrary::kBannerWithPhone) +
                                       QStringLiteral("  Version: 5.6 Guncelleme: 0"));
    // Line and column are counted from 1 and padded, and the cursor starts at the top.
    QCOMPARE(status->panelText(2), QStringLiteral("Satır:   1  Kolon:   1"));
    QVERIFY(library.dialogs.messages.isEmpty());
}

void TestWorkingFilesWindow::clickOpensAWorkingFile() {
    FixtureLibrary library;
    library.writeArchive(QStringLiteral("aa.dan"), content::PasswordRole::SectionArchive,
                         {{QStringLiteral("Kira sözleşmesi"), workingFile(QStringLiteral("Kira"))},
                          {QStringLiteral("Vekâletname"), workingFile(QStringLiteral("Vekil"))}});
    const Opened opened(library);

    // Row 1 is "Vekâletname", whose document was built from "Vekil". Both the opened-file field
    // Edit6 and the name field Edit1 take the title, and the modified panel 3 stays empty until an
    // edit.
    opened.click(1);
    QCOMPARE(opened.viewer()->toPlainText(), QStringLiteral("Vekil dilekçe metni"));
    QCOMPARE(opened.field("Edit6"), QStringLiteral("Vekâletname"));
    QCOMPARE(opened.field("Edit1"), QStringLiteral("Vekâletname"));
    QCOMPARE(opened.child<PanelStatusBar>("StatusBar1")->panelText(3), QString());

    // The keyboard moves the current item and opens it as a click does.
    opened.list()->setFocus();
    // Up moves from row 1 to row 0. No question is asked because nothing was edited, as the empty
    // message list at the end confirms.
    QTest::keyClick(opened.list(), Qt::Key_Up);
    QCOMPARE(opened.viewer()->toPlainText(), QStringLiteral("Kira dilekçe metni"));
    QCOMPARE(opened.field("Edit6"), QStringLiteral("Kira sözleşmesi"));

    // The opened document is edited in place.
    opened.viewer()->setFocus();
    // The opened file's cursor sits at its start, so typed text lands before the first word.
    QTest::keyClicks(opened.viewer(), QStringLiteral("Ek "));
    QVERIFY(opened.viewer()->toPlainText().startsWith(QStringLiteral("Ek Kira")));
    QCOMPARE(opened.child<PanelStatusBar>("StatusBar1")->panelText(3),
             QStringLiteral("Değiştirildi"));
    QVERIFY(library.dialogs.messages.isEmpty());
}

// A missing archive is not reported, while one that is not a ZIP file gives exactly one message;
// either way the list is empty and nothing is current.
void TestWorkingFilesWindow::unreadableArchiveIsReported_data() {
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("missing") << false << QStringList{};
    QTest::newRow("not a ZIP file")
        << true << QStringList{QStringLiteral("Could not open \"aa.dan\"!")};
}

void TestWorkingFilesWindow::unreadableArchiveIsReported() {
    QFETCH(bool, damaged);
    QFETCH(QStringList, messages);
    FixtureLibrary library;
    if (damaged)
        library.writeDamagedArchive(QStringLiteral("aa.dan"));
    const Opened opened(library);
    QCOMPARE(library.dialogs.messages, messages);
    QCOMPARE(opened.list()->count(), 0);
    QCOMPARE(opened.list()->currentRow(), -1);
    QCOMPARE(opened.viewer()->toPlainText(), QString::fromUtf8(FixtureLibrary::kStartPageText));
}

// tfXPButton34 hides the list and its tooltip then offers the full page; SpeedButton1 shows the
// list again.
void TestWorkingFilesWindow::layoutButtonsShowAndHideTheList() {
    FixtureLibrary library;
    const Opened opened(library);
    QVERIFY(opened.list()->isVisible());
    opened.child<QToolButton>("tfXPButton34")->click();
    QVERIFY(!opened.list()->isVisible());
    QCOMPARE(opened.child<QToolButton>("tfXPButton34")->toolTip(),
             QStringLiteral("Tam Sayfa Göster"));
    opened.child<QToolButton>("SpeedButton1")->click();
    QVERIFY(opened.list()->isVisible());
}

// Each row pairs a menu text with the navigator calls it must make and whether the window's closed
// signal fires. Two different items both return to the launcher, and "Programdan Çık" makes no
// navigator call at all.
void TestWorkingFilesWindow::menusNavigate_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("closes");
    QTest::newRow("back to the launcher")
        << QStringLiteral("Ana Menü'ye Dön") << QStringList{QStringLiteral("launcher")} << false;
    QTest::newRow("tax") << QStringLiteral("Vergi Mevzuatı")
                         << QStringList{QStringLiteral("switch TForm1")} << false;
    QTest::newRow("social security") << QStringLiteral("Sosyal Güvenlik")
                                     << QStringList{QStringLiteral("switch TForm4")} << false;
    QTest::newRow("company law") << QStringLiteral("Şirketler Hukuku")
                                 << QStringList{QStringLiteral("switch TForm3")} << false;
    QTest::newRow("accountancy") << QStringLiteral("Mali Müşavir")
                                 << QStringList{QStringLiteral("switch TForm9")} << false;
    QTest::newRow("leave the program closes only this window")
        << QStringLiteral("Programdan Çık") << QStringList{} << true;
    QTest::newRow("help") << QStringLiteral("Yardım") << QStringList{QStringLiteral("help")}
                          << false;
    QTest::newRow("about") << QStringLiteral("Hakkında") << QStringList{QStringLiteral("about")}
                           << false;
    QTest::newRow("exit menu") << QStringLiteral("  Çıkış     ")
                               << QStringList{QStringLiteral("launcher")} << false;
}

void TestWorkingFilesWindow::menusNavigate() {
    QFETCH(QString, item);
    QFETCH(QStringList, calls);
    QFETCH(bool, closes);
    FixtureLibrary library;
    const Opened opened(library);
    QSignalSpy closed(opened.window.data(), &WorkingFilesWindow::closed);
    // The item exists but is hidden; menuItem must still find it, or isVisible would be called on
    // null.
    QVERIFY(!opened.menuItem(QStringLiteral("Devlet Kurumları"))->isVisible());

    QAction* action = opened.menuItem(item);
    QVERIFY(action != nullptr);
    action->trigger();
    QCOMPARE(library.navigator.calls, calls);
    QCOMPARE(closed.size(), closes ? 1 : 0);
    if (closes) {
        // The window's self-deletion is awaited by polling with the event loop running, until the
        // QPointer clears.
        QTRY_VERIFY(opened.window.isNull());
    }
}

// Storing asks, writes the viewer's document under the name field's text and opens it.
void TestWorkingFilesWindow::storeAsksThenOpensTheStoredFile() {
    FixtureLibrary library;
    const Opened opened(library);
    opened.viewer()->setPlainText(QStringLiteral("Yeni dilekçe"));
    auto* name = opened.child<QLineEdit>("Edit1");
    name->setText(QStringLiteral("Zeta"));
    auto* store = opened.child<QToolButton>("ToolButton3");

    // With No, the question is still asked but nothing is written; the archive does not exist yet,
    // so entries() is empty.
    library.dialogs.answer = Answer::No;
    store->click();
    QCOMPARE(library.dialogs.messages,
             QStringList{QStringLiteral("Zeta  Dosyası saklanacak eminmisiniz ?")});
    QCOMPARE(entries(library).size(), 0);

    library.dialogs.answer = Answer::Yes;
    // The RTF is captured before the click, and the stored entry must equal it byte for byte.
    const QByteArray document = opened.viewer()->documentRtf();
    store->click();
    QCOMPARE(entries(library), (QMap<QString, QByteArray>{{QStringLiteral("Zeta"), document}}));
    // A successful store changes the title away from the one the window opens with;
    // failedStoreKeepsTheText checks that a failed store leaves the original title.
    QCOMPARE(opened.window->windowTitle(), QStringLiteral("PELVANO - ÇALIŞMA DOSYALARI"));
    QCOMPARE(opened.list()->titles(), QStringList{QStringLiteral("Zeta")});
    QCOMPARE(opened.list()->currentTitle(), QStringLiteral("Zeta"));
    QCOMPARE(opened.field("Edit6"), QStringLiteral("Zeta"));
    QCOMPARE(opened.viewer()->toPlainText(), QStringLiteral("Yeni dilekçe"));
    QVERIFY(!opened.viewer()->document()->isModified());

    // Refused names ask nothing and store nothing.
    library.dialogs.messages.clear();
    // A name with "/", an empty name and a Cyrillic name are each refused. Three messages in total
    // proves each click produced only its refusal and no question, which would have added a
    // fourth.
    for (const QString& refused : {QStringLiteral("a/b"), QString(), QStringLiteral("Ключ")}) {
        name->setText(refused);
        store->click();
    }
    QCOMPARE(library.dialogs.messages.size(), 3);
    QCOMPARE(library.dialogs.messages[0],
             QStringLiteral("Cannot create file \"a/b\". A name cannot contain \"/\"."));
    QCOMPARE(entries(library).keys(), QStringList{QStringLiteral("Zeta")});
}

// Unsaved text is asked about on opening another file and on every way of closing: Yes
// stores it under the file opened last and goes on, No drops it and goes on, Cancel keeps
// the text, the window and the edited file's list item.
void TestWorkingFilesWindow::unsavedTextIsAskedAbout_data() {
    // Three ways times three answers gives nine rows, named like "close box, Cancel".
    QTest::addColumn<QString>("way");
    QTest::addColumn<Answer>("answer");
    for (const char* way : {"open another", "close box", "Programdan Çık"}) {
        QTest::addRow("%s, Yes", way) << QString::fromUtf8(way) << Answer::Yes;
        QTest::addRow("%s, No", way) << QString::fromUtf8(way) << Answer::No;
        QTest::addRow("%s, Cancel", way) << QString::fromUtf8(way) << Answer::Cancel;
    }
}

void TestWorkingFilesWindow::unsavedTextIsAskedAbout() {
    QFETCH(QString, way);
    QFETCH(Answer, answer);
    FixtureLibrary library;
    library.writeArchive(QStringLiteral("aa.dan"), content::PasswordRole::SectionArchive,
                         {{QStringLiteral("Kira"), workingFile(QStringLiteral("Kira"))},
                          {QStringLiteral("Vekil"), workingFile(QStringLiteral("Vekil"))}});
    const Opened opened(library);
    QSignalSpy closed(opened.window.data(), &WorkingFilesWindow::closed);
    opened.click(0);
    opened.viewer()->setFocus();
    QTest::keyClicks(opened.viewer(), QStringLiteral("Ek "));
    // The name field is changed so the test shows that the question and the store use "Kira", the
    // file opened last, and not the field's text.
    opened.child<QLineEdit>("Edit1")->setText(QStringLiteral("başka ad"));
    const QByteArray edited = opened.viewer()->documentRtf();

    library.dialogs.answer = answer;
    // Cancel on the close box must keep the window. A close that goes on deletes it, but only
    // "open another" touches the window afterwards.
    if (way == QLatin1String("open another"))
        opened.click(1);
    else if (way == QLatin1String("close box"))
        opened.window->close();
    else
        opened.menuItem(way)->trigger();

    QCOMPARE(library.dialogs.messages,
             QStringList{QStringLiteral("Değişiklikleri kayıt edecekmisiniz Kira?")});
    // Only Yes writes; No and Cancel leave the entry exactly as workingFile built it.
    QCOMPARE(entries(library).value(QStringLiteral("Kira")),
             answer == Answer::Yes ? edited : workingFile(QStringLiteral("Kira")));
    const bool goesOn = answer != Answer::Cancel;
    // Opening another file never closes the window, so it checks the viewer and the current row
    // instead of the closed signal.
    if (way == QLatin1String("open another")) {
        QCOMPARE(opened.viewer()->toPlainText(), goesOn ? QStringLiteral("Vekil dilekçe metni")
                                                        : QStringLiteral("Ek Kira dilekçe metni"));
        QCOMPARE(opened.list()->currentTitle(),
                 goesOn ? QStringLiteral("Vekil") : QStringLiteral("Kira"));
        return;
    }
    // Closing goes on for Yes and No, which emit closed once. On Cancel the window stays visible
    // with the edit still marked modified.
    QCOMPARE(closed.size(), goesOn ? 1 : 0);
    if (!goesOn) {
        QVERIFY(opened.window->isVisible());
        QVERIFY(opened.viewer()->document()->isModified());
    }
}

// A store that fails keeps the text, its modified flag and the window.
void TestWorkingFilesWindow::failedStoreKeepsTheText() {
    FixtureLibrary library;
    library.writeArchive(QStringLiteral("aa.dan"), content::PasswordRole::SectionArchive,
                         {{QStringLiteral("Kira"), workingFile(QStringLiteral("Kira"))}});
    const Opened opened(library);
    QSignalSpy closed(opened.window.data(), &WorkingFilesWindow::closed);
    opened.click(0);
    opened.viewer()->setFocus();
    QTest::keyClicks(opened.viewer(), QStringLiteral("Ek "));
    // With the folder read-only, the Yes on closing tries a store that fails. The store button
    // then asks again and fails again, giving question, failure, question, failure: four messages,
    // of which only the two failures are checked.
    QVERIFY(setFolderWritable(library.folder(), false));
    library.dialogs.answer = Answer::Yes;
    opened.window->close();
    opened.child<QToolButton>("ToolButton3")->click();
    // Restored before any comparison, because a failing QCOMPARE returns from the test and would
    // otherwise leave the folder read-only.
    QVERIFY(setFolderWritable(library.folder(), true));

    QCOMPARE(library.dialogs.messages.size(), 4);
    QVERIFY(
        library.dialogs.messages[1].startsWith(QStringLiteral("Cannot create file \"Kira\". ")));
    QVERIFY(
        library.dialogs.messages[3].startsWith(QStringLiteral("Cannot create file \"Kira\". ")));
    QCOMPARE(closed.size(), 0);
    QCOMPARE(opened.viewer()->toPlainText(), QStringLiteral("Ek Kira dilekçe metni"));
    QVERIFY(opened.viewer()->document()->isModified());
    QCOMPARE(opened.window->windowTitle(), QStringLiteral("Nivora Pelvano - Çalışma Dosyaları"));
    QCOMPARE(entries(library).value(QStringLiteral("Kira")), workingFile(QStringLiteral("Kira")));
}

// The delete question names the entry deleted, the list's current item, whatever the name
// field holds.
void TestWorkingFilesWindow::deleteRemovesTheCurrentItem() {
    FixtureLibrary library;
    // With no archive the list has no current item, so delete asks nothing even though the answer
    // is Yes.
    const Opened empty(library);
    library.dialogs.answer = Answer::Yes;
    empty.menuItem(QStringLiteral("  Dosya Sil   "))->trigger();
    QCOMPARE(library.dialogs.messages, QStringList{});

    // Written after the first window opened, so only the second guard's window lists these
    // entries; both windows stay open until the test ends.
    library.writeArchive(QStringLiteral("aa.dan"), content::PasswordRole::SectionArchive,
                         {{QStringLiteral("Kira"), workingFile(QStringLiteral("Kira"))},
                          {QStringLiteral("Vekil"), workingFile(QStringLiteral("Vekil"))}});
    const Opened opened(library);
    opened.click(1);
    // The name field says "Kira" but row 1, "Vekil", is current; the question and the failure must
    // name Vekil.
    opened.child<QLineEdit>("Edit1")->setText(QStringLiteral("Kira"));
    QAction* remove = opened.menuItem(QStringLiteral("  Dosya Sil   "));

    QVERIFY(setFolderWritable(library.folder(), false));
    // A failed delete gives the question and then a failure message naming "Vekil", and changes
    // neither the name field nor the viewer.
    remove->trigger();
    QVERIFY(setFolderWritable(library.folder(), true));
    QCOMPARE(library.dialogs.messages.size(), 2);
    QVERIFY(library.dialogs.messages[1].startsWith(QStringLiteral("Dosya Silinemedi\nVekil: ")));
    QCOMPARE(opened.field("Edit1"), QStringLiteral("Kira"));
    QCOMPARE(opened.viewer()->toPlainText(), QStringLiteral("Vekil dilekçe metni"));

    library.dialogs.messages.clear();
    // Once writable, the delete succeeds: the entry leaves both the archive and the list, and the
    // name field and viewer are emptied with the notice shown as placeholder.
    remove->trigger();
    QCOMPARE(library.dialogs.messages,
             QStringList{QStringLiteral("Vekil  Dosyası silinecek eminmisiniz ?")});
    QCOMPARE(entries(library).keys(), QStringList{QStringLiteral("Kira")});
    QCOMPARE(opened.list()->titles(), QStringList{QStringLiteral("Kira")});
    auto* name = opened.child<QLineEdit>("Edit1");
    QCOMPARE(name->placeholderText(), QStringLiteral("Dosya silindi"));
    QCOMPARE(name->text(), QString());
    QCOMPARE(opened.viewer()->toPlainText(), QString());

    // The notice is no name: storing now is refused as nameless, not offered as
    // "Dosya silindi".
    library.dialogs.messages.clear();
    opened.viewer()->setPlainText(QStringLiteral("yeni metin"));
    // The only message is the refusal for an empty name, so no question was asked and no "Dosya
    // silindi" entry appears.
    opened.child<QToolButton>("ToolButton3")->click();
    QCOMPARE(library.dialogs.messages,
             QStringList{QStringLiteral("Cannot create file \"\". The name is empty.")});
    QCOMPARE(entries(library).keys(), QStringList{QStringLiteral("Kira")});

    // A name typed or a file opened ends the notice.
    name->setText(QStringLiteral("Yeni"));
    name->clear();
    QCOMPARE(name->placeholderText(), QString());
}

void TestWorkingFilesWindow::contextMenuEditsTheViewer() {
    FixtureLibrary library;
    const Opened opened(library);
    auto* menu = opened.window->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    QVERIFY(menu);
    QStringList items;
    // Each action is rendered as its text and shortcut, with "-" for a separator, so the order,
    // separators and shortcuts are checked together.
    for (const QAction* action : menu->actions())
        items << (action->isSeparator()
                      ? QStringLiteral("-")
                      : action->text() + QLatin1Char(' ') + action->shortcut().toString());
    QCOMPARE(items,
             (QStringList{"Geri Al Ctrl+Z", "-", "Kes Ctrl+X", "Kopyala Ctrl+C", "Yapıştır Ctrl+V",
                          "-", "Tümünü Seç Ctrl+A", "Kalın Yazı Ctrl+B", "Ara Ctrl+F"}));
    opened.viewer()->selectAll();
    // Index 7 counts the two separators, so it is the bold item. Triggering it twice on the whole
    // selection turns bold on and then back to normal weight.
    menu->actions()[7]->trigger();
    QVERIFY(opened.viewer()->textCursor().charFormat().fontWeight() > QFont::Normal);
    menu->actions()[7]->trigger();
    QCOMPARE(opened.viewer()->textCursor().charFormat().fontWeight(), QFont::Normal);
}

// The test class is declared in this source with Q_OBJECT, so its moc output is included here.
QTEST_MAIN(TestWorkingFilesWindow)
#include "test_working_files_window.moc"
