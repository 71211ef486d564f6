/*
 * Tests the editors' mode of the section windows. Three key chords on a window's word box show a
 * maintenance tool bar, whose actions store the edited document into a category or start-page
 * archive, delete an entry, or insert a picture. Each test builds a fresh FixtureLibrary and
 * registers the editor commands and a ReplaceFeature in shared CommandHandlers. open() then builds
 * a SectionWindow on those handlers and on EditorMarks that outlive each window. Answers are
 * preset on the library's fake dialogs, and the messages recorded after trigger() are checked.
 * Stored entries are checked by reopening the archive with ContentArchive and the password of its
 * role.
 */
#include "browser/maintenance_tool_bar.h"
#include "browser/section_window.h"
#include "content/archive/content_archive.h"
#include "content/catalogue/title_order.h"
#include "content/install/password_roles.h"
#include "maintenance/window/editor_commands.h"
#include "maintenance/window/replace_feature.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/command_handlers.h"
#include "reading/window/document_list.h"
#include "reading/window/window_state.h"
#include "support/writable_folder.h"
#include "window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <optional>

using namespace pelvano;
using namespace pelvano::browser::testing;
using browser::SectionWindow;
using content::PasswordRole;
using content::Section;
using dialogs::UserDialogs;
using pelvano::testing::FixtureLibrary;

namespace {

// The position in this array is the window number used by every data row and helper, and it must
// line up with kNames and with kTitleFields in titleEdit().
constexpr Section kSections[] = {Section::Tax, Section::CompanyLaw, Section::SocialSecurity,
                                 Section::Accountancy};

// Per window, in the order of addReadingWindowRows.
struct WindowNames {
    // Object name of the window's maintenance tool bar; kNames rows 1 to 3 share their widget
    // names and differ only in the archive.
    const char* toolBar;
    // Object name of the combo box whose line edit receives the key chords in press().
    const char* wordBox;
    // Name of the delete action that trigger() looks up for this window.
    const char* deleteButton;
    const char* archive; // a category archive of the window's own catalogue
};
constexpr WindowNames kNames[] = {
    {"ToolBar3", "Edit1", "JvgBitBtn2", "vukmd.dan"},
    {"ToolBar4", "Edit4", "tfXPButton22", "as.dan"},
    {"ToolBar4", "Edit4", "tfXPButton22", "sskmd.dan"},
    {"ToolBar4", "Edit4", "tfXPButton22", "smmmmd.dan"},
};

// Every category archive written by writeCategory holds these three titles; the middle one serves
// as the existing title and as the entry deleted.
const QStringList kTitles = {"Madde 1", "Madde 2", "Madde 3"};

// Indexes into kChords in press(), so the order of the enumerators must match that table.
enum Key { ArmA, ArmB, Open };

// Returns empty when the file cannot be read, so a before-and-after comparison catches any rewrite
// of the archive.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class EditorModeTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so no marks, handlers or archives carry over from an earlier test;
    // the handlers are filled here because open() hands their address to each window.
    void init() {
        library_ = std::make_unique<FixtureLibrary>();
        marks_ = {};
        handlers_ = {};
        maintenance::addEditorCommands(handlers_, library_->folder(), library_->settings());
        replace_ = std::make_unique<maintenance::ReplaceFeature>(
            maintenance::RunSettings{library_->folder(), &library_->settings()});
        replace_->addTo(handlers_);
    }
    // The window goes first, then write permission comes back, since storeRefused and
    // deleteRefused take it away and the library's folder must stay removable when library_ is
    // replaced.
    void cleanup() {
        window_.reset();
        pelvano::testing::setFolderWritable(library_->folder(), true);
    }

    // The opening item opens the tool bar only once both arming items ran, in either order;
    // the marks outlive the window, the mode does not.
    void keySequence_data() { addReadingWindowRows("window"); }
    // Trace: Open alone does nothing; ArmB then Open does nothing; ArmA after ArmB still shows
    // nothing; only the next Open shows the bar.
    void keySequence() {
        QFETCH(int, window);
        open(window);
        QToolBar* bar = toolBar(window);
        press(window, Open);
        QVERIFY(!bar->isVisible());
        press(window, ArmB);
        press(window, Open);
        QVERIFY(!bar->isVisible());
        press(window, ArmA);
        QVERIFY(!bar->isVisible());
        press(window, Open);
        QVERIFY(bar->isVisible());
        QVERIFY(window_->findChild<QWidget*>("FormatBar")->isVisible());
        QVERIFY(!window_->viewer().isReadOnly());
        QVERIFY(bar->findChild<QLineEdit*>("Edit2")->isEnabled());
        for (const char* name : {"JvgBitBtn1", kNames[window].deleteButton})
            QVERIFY2(bar->findChild<QAction*>(name)->isEnabled(), name);

        // A new window over the same marks_ starts read-only with the bar hidden, yet a single
        // Open is enough, since the marks were kept.
        open(window);
        bar = toolBar(window);
        QVERIFY(!bar->isVisible());
        QVERIFY(window_->viewer().isReadOnly());
        press(window, Open);
        QVERIFY(bar->isVisible());
    }

    // Without the marks of the run, another section's window stays locked.
    void marksBelongToTheirSection() {
        // Both marks are set in window 0, which shows the tax section, yet Open in window 1 leaves
        // its bar hidden.
        open(0);
        press(0, ArmA);
        press(0, ArmB);
        open(1);
        press(1, Open);
        QVERIFY(!toolBar(1)->isVisible());
    }

    // The tool bar's controls in their order, with the window's names; a replacement run's
    // progress shows only while a run works.
    void toolBarOrder() {
        open(3);
        auto* bar = window_->findChild<browser::MaintenanceToolBar*>();
        // isVisibleTo(bar) asks whether the progress bar would show whenever the bar shows,
        // whatever the state of the window.
        QVERIFY(!window_->findChild<QProgressBar*>("runProgress")->isVisibleTo(bar));
        QStringList names;
        for (QWidget* control : bar->groupControls()) {
            auto* button = qobject_cast<QToolButton*>(control);
            // Tool buttons are named by their default action, because the names sit on the
            // actions; other controls carry their own object names.
            names << (button ? button->defaultAction()->objectName() : control->objectName());
        }
        QCOMPARE(names, (QStringList{"Edit2", "Edit3", "JvgBitBtn1", "tfXPButton22", "Edit7",
                                     "Edit8", "JvgBitBtn3", "CheckBox4", "JvgBitBtn4", "JvgBitBtn5",
                                     "Label2", "BitBtn1"}));
    }

    // "Sakla" into the window's category archive under a new and an existing title: the
    // archive holds the edited document; the company-law and social-security windows list
    // the archive again with an empty viewer, the others keep their list.
    void storeEntry_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("title");
        for (int window = 0; window < 4; ++window) {
            const QString form = content::formName(kSections[window]);
            QTest::addRow("%s new", qPrintable(form)) << window << QStringLiteral("Yeni Madde");
            // Two rows per window: a title not yet in the archive and kTitles[1], which is already
            // there.
            QTest::addRow("%s existing", qPrintable(form)) << window << kTitles[1];
        }
    }
    void storeEntry() {
        QFETCH(int, window);
        QFETCH(QString, title);
        const QString archive = QString::fromLatin1(kNames[window].archive);
        writeCategory(window);
        openEditing(window);
        edit(title, "düzeltilmiş metin");
        // The fake dialog returns this answer to the confirmation that "JvgBitBtn1" raises.
        library_->dialogs.answer = UserDialogs::Answer::Yes;
        trigger("JvgBitBtn1");

        QCOMPARE(library_->dialogs.messages,
                 QStringList{title + "  Dosyası Eklenecek eminmisiniz ?"});
        QVERIFY(storedText(archive, title).contains("düzeltilmiş metin"));
        QVERIFY(!window_->viewer().document()->isModified());
        // Only windows 1 and 2 list the archive again; a new title is appended last, which is also
        // where "Yeni Madde" sorts after "Madde 3".
        const bool relists = window == 1 || window == 2;
        QStringList expected = kTitles;
        if (relists && !kTitles.contains(title))
            expected << title;
        QCOMPARE(window_->documentList().titles(), expected);
        QCOMPARE(window_->viewer().toPlainText().isEmpty(), relists);
    }

    // "Sakla" into the start page: every window lists it again, the tax window in descending
    // order, the accountancy window opening the first entry.
    void storeStartPage_data() { addReadingWindowRows("window"); }
    void storeStartPage() {
        QFETCH(int, window);
        open(window);
        openEditorMode(window);
        // Passing "basla.dan" types that archive name into the field Edit2, so the store goes to
        // the start page.
        edit("basla", "yeni başlangıç", "basla.dan");
        library_->dialogs.answer = UserDialogs::Answer::Yes;
        trigger("JvgBitBtn1");
        QVERIFY(storedText("basla.dan", "basla").contains("yeni başlangıç"));
        QCOMPARE(window_->documentList().titles(), QStringList{"basla"});
        // Only window 3 opens the first entry after listing again, so only its viewer shows the
        // new text.
        QCOMPARE(window_->viewer().toPlainText().contains("yeni başlangıç"), window == 3);
        QVERIFY(library_->dialogs.messages.size() == 1);
    }

    // No and Cancel, a title the archive cannot name, and a folder that refuses the write
    // change no byte and keep the modified mark.
    void storeRefused_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<QString>("message");
        QTest::newRow("no") << int(UserDialogs::Answer::No) << kTitles[0] << false << QString();
        QTest::newRow("cancel") << int(UserDialogs::Answer::Cancel) << kTitles[0] << false
                                << QString();
        // The expected message is a prefix only, and the check below also requires more text after
        // it.
        QTest::newRow("title outside the code page")
            << int(UserDialogs::Answer::Yes) << QStringLiteral("Madde Ω") << false
            << QStringLiteral("Cannot create file \"Madde Ω\". ");
        QTest::newRow("read-only folder")
            << int(UserDialogs::Answer::Yes) << kTitles[0] << true << QString();
    }
    void storeRefused() {
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(bool, readOnlyFolder);
        QFETCH(QString, message);
        writeCategory(1);
        const QString path = library_->folder() + "/as.dan";
        // Bytes taken before the edit, so a store that touches the archive in any way fails the
        // comparison.
        const QByteArray before = fileBytes(path);
        openEditing(1);
        edit(title, "kaydedilmeyecek");
        // Permission is taken away after opening and editing, so only the store itself meets the
        // refusal.
        if (readOnlyFolder)
            QVERIFY(pelvano::testing::setFolderWritable(library_->folder(), false));
        library_->dialogs.answer = UserDialogs::Answer(answer);
        trigger("JvgBitBtn1");

        QCOMPARE(fileBytes(path), before);
        QVERIFY(window_->viewer().document()->isModified());
        QCOMPARE(window_->documentList().titles(), kTitles);
        // A Yes answer reaches the write and adds an error message to the question; No and Cancel
        // stop after the question alone.
        const bool failed = answer == int(UserDialogs::Answer::Yes);
        QCOMPARE(library_->dialogs.messages.size(), failed ? 2 : 1);
        if (failed)
            QVERIFY2(library_->dialogs.messages.last().startsWith(message) &&
                         library_->dialogs.messages.last().size() > message.size(),
                     qPrintable(library_->dialogs.messages.last()));
    }

    // A document read with content the writer drops asks first, naming it: Yes goes on to
    // the usual question and stores, No changes nothing.
    void storeLossyDocument_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(UserDialogs::Answer::Yes);
        QTest::newRow("no") << int(UserDialogs::Answer::No);
    }
    void storeLossyDocument() {
        QFETCH(int, answer);
        // The entry carries a header, a drawing object and a footnote, the kinds of content the
        // writer drops.
        library_->writeArchive(
            "as.dan", content::archivePasswordRole(Section::CompanyLaw, "as.dan"),
            {{kTitles[0], "{\\rtf1\\ansi{\\header Ba\\'fel\\'fdk}{\\*\\do\\dprect}Metin"
                          "{\\footnote Not}\\par}"}});
        const QString path = library_->folder() + "/as.dan";
        const QByteArray before = fileBytes(path);
        open(1);
        // The category is loaded directly because the archive holds only this one hand-written
        // entry, not the kTitles that openEditing expects.
        window_->loadCategory(
            *content::categoryByArchive(Section::CompanyLaw, QStringLiteral("as.dan")));
        openEditorMode(1);
        edit(kTitles[0], "ek ");
        library_->dialogs.answer = UserDialogs::Answer(answer);
        trigger("JvgBitBtn1");

        const QString question = "Bu belge kaydedilirse şunlar kaybolacak: dipnotlar, üst ve alt "
                                 "bilgiler, şekiller.\nYine de kaydedilsin mi?";
        if (answer == int(UserDialogs::Answer::No)) {
            QCOMPARE(library_->dialogs.messages, QStringList{question});
            QCOMPARE(fileBytes(path), before);
            QVERIFY(window_->viewer().document()->isModified());
        } else {
            QCOMPARE(library_->dialogs.messages,
                     (QStringList{question, kTitles[0] + "  Dosyası Eklenecek eminmisiniz ?"}));
            // The typed text lands before the body, since edit() inserts at the start of the
            // document, and the header and footnote are gone.
            QCOMPARE(storedText("as.dan", kTitles[0]), QStringLiteral("ek Metin"));
        }
    }

    // Objects and metafiles the viewer shows as boxes are stored back as they came, the
    // edited text around them, with no question beyond the usual one.
    void storeKeepsObjects() {
        // A metafile picture and an embedded object whose result repeats that picture; both must
        // come back byte for byte.
        const QByteArray wmf = "{\\pict\\wmetafile8\\picw10\\pich10 0100090000}";
        const QByteArray object = "{\\object\\objemb{\\*\\objdata 0105}{\\result " + wmf + "}}";
        library_->writeArchive("as.dan",
                               content::archivePasswordRole(Section::CompanyLaw, "as.dan"),
                               {{kTitles[0], "{\\rtf1\\ansi Metin " + wmf + object + "\\par}"}});
        open(1);
        window_->loadCategory(
            *content::categoryByArchive(Section::CompanyLaw, QStringLiteral("as.dan")));
        openEditorMode(1);
        edit(kTitles[0], "ek ");
        library_->dialogs.answer = UserDialogs::Answer::Yes;
        trigger("JvgBitBtn1");

        // A single message means no loss question came before the usual confirmation.
        QCOMPARE(library_->dialogs.messages.size(), 1);
        content::ContentArchive check(library_->folder());
        QVERIFY(check.openArchive("as.dan"));
        const auto stored = check.extractEntry(
            kTitles[0], library_->settings().password(
                            content::archivePasswordRole(Section::CompanyLaw, "as.dan")));
        QVERIFY(stored);
        QVERIFY(stored->contains("ek Metin"));
        QVERIFY(stored->contains(wmf));
        QVERIFY(stored->contains(object));
    }

    // "Sil" deletes the list's current item, named in the question, lists the archive
    // again in the category's own order and leaves the viewer and the title field empty.
    void deleteEntry_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QStringList>("left");
        // What remains after kTitles[1] is deleted, in each category's own order.
        const QStringList ascending = {kTitles[0], kTitles[2]};
        const QStringList descending = {kTitles[2], kTitles[0]};
        QTest::newRow("TForm1 sorted") << 0 << "vukmd.dan" << ascending;
        QTest::newRow("TForm1 descending") << 0 << "vukbk.dan" << descending;
        QTest::newRow("TForm3") << 1 << "as.dan" << ascending;
        QTest::newRow("TForm4 sorted") << 2 << "sskmd.dan" << ascending;
        QTest::newRow("TForm4 first opened, descending") << 2 << "dkarssk.dan" << descending;
        QTest::newRow("TForm9") << 3 << "smmmmd.dan" << ascending;
    }
    void deleteEntry() {
        QFETCH(int, window);
        QFETCH(QString, archive);
        QFETCH(QStringList, left);
        writeCategory(window, archive);
        openEditing(window, archive);
        // Selects and opens the second entry, so the title field names the entry to delete.
        window_->documentList().setCurrentRow(1);
        window_->openCurrentItem();
        QCOMPARE(titleEdit()->text(), kTitles[1]);
        library_->dialogs.answer = UserDialogs::Answer::Yes;
        trigger(kNames[window].deleteButton);

        QCOMPARE(library_->dialogs.messages,
                 QStringList{kTitles[1] + "  Dosyası silinecek eminmisiniz ?"});
        content::ContentArchive check(library_->folder());
        QVERIFY(check.openArchive(archive));
        QCOMPARE(check.listEntries().size(), 2);
        QVERIFY(!check.contains(kTitles[1]));
        QCOMPARE(window_->documentList().titles(), left);
        QVERIFY(window_->viewer().toPlainText().isEmpty());
        QVERIFY(titleEdit()->text().isEmpty());
        // The window state forgets the deleted title as well as clearing the field.
        QVERIFY(window_->state().currentTitle().isEmpty());
    }

    // No, Cancel and an empty list delete nothing; a folder refusing the write says
    // "Dosya Silinemedi" and keeps the archive.
    void deleteRefused_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("emptyList");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("no") << int(UserDialogs::Answer::No) << false << false;
        QTest::newRow("cancel") << int(UserDialogs::Answer::Cancel) << false << false;
        QTest::newRow("no item") << int(UserDialogs::Answer::Yes) << true << false;
        QTest::newRow("read-only folder") << int(UserDialogs::Answer::Yes) << false << true;
    }
    void deleteRefused() {
        QFETCH(int, answer);
        QFETCH(bool, emptyList);
        QFETCH(bool, readOnlyFolder);
        writeCategory(0);
        const QString path = library_->folder() + "/vukmd.dan";
        const QByteArray before = fileBytes(path);
        openEditing(0);
        const QString shown = window_->viewer().toPlainText();
        // With no current row there is nothing to name, so no question is asked at all.
        if (emptyList)
            window_->documentList().setCurrentRow(-1);
        if (readOnlyFolder)
            QVERIFY(pelvano::testing::setFolderWritable(library_->folder(), false));
        library_->dialogs.answer = UserDialogs::Answer(answer);
        trigger("JvgBitBtn2");

        QCOMPARE(fileBytes(path), before);
        // The read-only case stops after the error message; the list and the viewer are not
        // checked for it.
        if (readOnlyFolder) {
            QVERIFY(library_->dialogs.messages.contains("Dosya Silinemedi"));
            return;
        }
        QCOMPARE(library_->dialogs.messages.size(), emptyList ? 0 : 1);
        QCOMPARE(window_->documentList().titles(), kTitles);
        QCOMPARE(window_->viewer().toPlainText(), shown);
    }

    // An editor may store into another section's archive: it is written with that
    // section's password, so that section's window reads it.
    void storeIntoAnotherSectionsArchive() {
        // The archive is written with the SectionArchive password, and the readback below asks for
        // that same role explicitly.
        library_->writeArchive("as.dan", PasswordRole::SectionArchive,
                               {{kTitles[0], rtfText("şirket")}});
        open(0);
        openEditorMode(0);
        edit("Yeni", "vergi penceresinden", "as.dan");
        library_->dialogs.answer = UserDialogs::Answer::Yes;
        trigger("JvgBitBtn1");
        QVERIFY(storedText("as.dan", "Yeni", PasswordRole::SectionArchive)
                    .contains("vergi penceresinden"));
    }

    // "Dış Veri Ekle" puts the chosen picture at the caret; "Sakla" stores it. A file that is
    // no picture changes nothing.
    void insertPicture() {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString png = library_->folder() + "/resim.png";
        QVERIFY(picture.save(png));
        // A file named like a PNG but holding text, which the picture insertion must reject.
        const QString broken = library_->folder() + "/bozuk.png";
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("no picture") > 0);
        file.close();

        open(2);
        openEditorMode(2);
        // The fake chooser returns this path when "BitBtn1" asks for a file.
        library_->dialogs.openPath = broken;
        trigger("BitBtn1");
        QCOMPARE(library_->dialogs.messages.size(), 1);
        QVERIFY(!window_->viewer().document()->isModified());

        library_->dialogs.openPath = png;
        trigger("BitBtn1");
        // Empty text: this call only names the archive and the title, so the stored document is
        // the one with the inserted picture.
        edit("basla", QString(), "basla.dan");
        QVERIFY(window_->viewer().document()->isModified());
        library_->dialogs.answer = UserDialogs::Answer::Yes;
        trigger("JvgBitBtn1");
        content::ContentArchive check(library_->folder());
        QVERIFY(check.openArchive("basla.dan"));
        const auto stored =
            check.extractEntry("basla", library_->settings().password(PasswordRole::StartPage));
        // \pngblip in the stored RTF shows that the picture was written as PNG data.
        QVERIFY(stored && stored->contains("\\pngblip"));
    }

private:
    // The old window is destroyed before the new one is built; WA_DeleteOnClose is off so that
    // window_ alone owns it, and the wait for activation lets the key clicks reach it.
    void open(int window) {
        window_.reset();
        reading::SectionContext context = library_->context();
        context.commands = &handlers_;
        context.editorMarks = &marks_;
        window_.reset(new SectionWindow(kSections[window], context));
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    QToolBar* toolBar(int window) const {
        return window_->findChild<QToolBar*>(kNames[window].toolBar);
    }

    void press(int window, Key key) {
        auto* box = window_->findChild<QComboBox*>(kNames[window].wordBox);
        box->setFocus();
        // Indexed by Key: ArmA is Ctrl+Alt+K, ArmB is Ctrl+Alt+P and Open is Ctrl+J.
        static constexpr struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } kChords[] = {{Qt::Key_K, Qt::ControlModifier | Qt::AltModifier},
                       {Qt::Key_P, Qt::ControlModifier | Qt::AltModifier},
                       {Qt::Key_J, Qt::ControlModifier}};
        // The chord goes to the combo box's line edit, which has the focus.
        QTest::keyClick(box->lineEdit(), kChords[key].key, kChords[key].modifiers);
    }

    // Runs both arming chords and then Open, and fails at once if the bar does not show.
    void openEditorMode(int window) {
        press(window, ArmA);
        press(window, ArmB);
        press(window, Open);
        QVERIFY(toolBar(window)->isVisible());
    }

    // The window's own category archive unless another is named.
    void writeCategory(int window, QString archive = {}) {
        if (archive.isEmpty())
            archive = QString::fromLatin1(kNames[window].archive);
        pelvano::testing::Entries entries;
        for (const QString& title : kTitles)
            entries.emplace_back(title, rtfText("Belge " + title));
        // The password role comes from the section and the archive, the same way storedText picks
        // it by default, so the window can read the entries.
        library_->writeArchive(archive, content::archivePasswordRole(kSections[window], archive),
                               entries);
    }

    // The window on its category (or the one named) with its first document open, in the
    // editors' mode.
    void openEditing(int window, QString archive = {}) {
        if (archive.isEmpty())
            archive = QString::fromLatin1(kNames[window].archive);
        open(window);
        const content::CategoryDescriptor* row =
            content::categoryByArchive(kSections[window], archive);
        window_->loadCategory(*row);
        // The expected list follows the category's own order, so sorted and descending categories
        // are both checked.
        QCOMPARE(window_->documentList().titles(),
                 content::orderCategoryTitles(kTitles, row->order).titles);
        openEditorMode(window);
    }

    // The editor names the entry (and the archive, when given) and types into the document.
    void edit(const QString& title, const QString& text, const QString& archive = {}) {
        if (!archive.isEmpty()) {
            QLineEdit* archiveField = window_->findChild<QLineEdit*>("Edit2");
            // Cleared and then typed key by key, so the field reacts as it does to a user.
            archiveField->setText(QString());
            QTest::keyClicks(archiveField, archive);
        }
        QLineEdit* field = titleEdit();
        field->selectAll();
        // insert() places characters such as Ω that key clicks could not produce.
        field->insert(title); // as typed, also outside the keyboard's letters
        QCOMPARE(window_->state().currentTitle(), title);
        // The cursor starts at the beginning of the document, so the text goes in front of what
        // was shown.
        QTextCursor cursor(window_->viewer().document());
        cursor.insertText(text);
    }

    QLineEdit* titleEdit() const {
        // Title field names by window number, matched through the window's section.
        static const char* const kTitleFields[] = {"Edit4", "Edit6", "Edit6", "Edit3"};
        for (int i = 0; i < 4; ++i) {
            if (window_->section() == kSections[i])
                return window_->findChild<QToolBar*>(kNames[i].toolBar)
                    ->findChild<QLineEdit*>(kTitleFields[i]);
        }
        return nullptr;
    }

    void trigger(const char* name) {
        // Cleared first, so every check sees only the dialogs raised by this trigger.
        library_->dialogs.messages.clear();
        window_->findChild<QAction*>(name)->trigger();
    }

    // The stored entry as a viewer shows it; empty when it cannot be read.
    QString storedText(const QString& archive, const QString& title,
                       std::optional<PasswordRole> role = {}) const {
        content::ContentArchive check(library_->folder());
        if (!check.openArchive(archive))
            return {};
        const auto data = check.extractEntry(
            title, library_->settings().password(
                       role.value_or(content::archivePasswordRole(window_->section(), archive))));
        return data ? readBack(*data) : QString();
    }

    // The text is read back through a DocumentViewer, so comparisons see what a reader sees rather
    // than the raw RTF.
    static QString readBack(const QByteArray& rtf) {
        reading::DocumentViewer viewer({});
        viewer.loadEntryData(rtf);
        return viewer.toPlainText();
    }

    std::unique_ptr<FixtureLibrary> library_;
    reading::EditorMarks marks_;
    reading::CommandHandlers handlers_;
    std::unique_ptr<maintenance::ReplaceFeature> replace_;
    // Declared last, so it is destroyed first, before the handlers and marks it points to.
    std::unique_ptr<SectionWindow> window_;
};

QTEST_MAIN(EditorModeTest)
#include "test_editor_mode.moc"
