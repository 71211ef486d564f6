/*
 * Drives the find-and-replace run of each section window from start to finish. Each test builds
 * fixture archives in a fresh FixtureLibrary, opens a SectionWindow in editor mode wired to a
 * ReplaceFeature's handlers, fills a find/replacement pair and triggers a tool bar action. The
 * fake dialogs answer every question with a preset answer and record each message. Tests then
 * check the question, the summary and the archive bytes read straight back through ArchiveReader.
 * Runs go through queued steps, so most tests trigger a command and spin the event loop until
 * run() stops reporting a run. A window number indexes kSections and kCases together.
 */
#include "archive_test_support.h"
#include "browser/maintenance_tool_bar.h"
#include "browser/section_window.h"
#include "content/archive/archive_reader.h"
#include "content/catalogue/catalogue.h"
#include "content/install/password_roles.h"
#include "maintenance/window/replace_feature.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/command_handlers.h"
#include "reading/window/document_list.h"
#include "reading/window/window_state.h"
#include "rtf/rtf_document.h"
#include "support/writable_folder.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextDocument>

#include <array>
#include <limits>
#include <memory>

using namespace pelvano;
using namespace pelvano::browser::testing;
using browser::SectionWindow;
using content::Section;
using dialogs::UserDialogs;
using pelvano::testing::Entries;
using pelvano::testing::FixtureLibrary;

namespace {

// Indexed by the window number of addReadingWindowRows and paired with kCases at the same index;
// open, run and setPair all rely on that order.
constexpr Section kSections[] = {Section::Tax, Section::CompanyLaw, Section::SocialSecurity,
                                 Section::Accountancy};

// Per window, in the order of addReadingWindowRows: its replacement fields and "Aktif", a
// category its walk visits and the one the window shows after the walk.
struct WindowCase {
    const char* findField;
    const char* replacementField;
    const char* activeBox;
    const char* walked;
    const char* closing;
};
// The second and third windows share their field and box names and differ only in their archives;
// the fourth moves the find field to Edit7.
constexpr WindowCase kCases[] = {
    {"Edit5", "Edit6", "CheckBox2", "vukbk.dan", "vukmd.dan"},
    {"Edit5", "Edit7", "CheckBox3", "ltd.dan", "as.dan"},
    {"Edit5", "Edit7", "CheckBox3", "sskmd.dan", "ikevr.dan"},
    {"Edit7", "Edit8", "CheckBox3", "smtb.dan", "smmmmd.dan"},
};

} // namespace

class WindowReplaceRunTest final : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a new library folder and a handler table holding only the replace feature's
    // commands, so no archive, counter or run carries over from an earlier test.
    void init() {
        library_ = std::make_unique<FixtureLibrary>();
        handlers_ = {};
        feature_ = std::make_unique<maintenance::ReplaceFeature>(
            maintenance::RunSettings{library_->folder(), &library_->settings()});
        feature_->addTo(handlers_);
    }
    void cleanup() {
        // Deleting through a null QPointer deletes nullptr, which does nothing; this covers a
        // window that closed itself, as in closingMidRun.
        delete window_.data();
        // Gives back the write permission that failedWriteChangesNothing takes away, whatever that
        // test's outcome.
        pelvano::testing::setFolderWritable(library_->folder(), true);
    }

    // Only Yes writes, and only the listed titles (a search narrowed the list): the question
    // counts what will change and names the entries that cannot be read or would lose content.
    void replaceInListAsksFirst_data() {
        QTest::addColumn<UserDialogs::Answer>("answer");
        QTest::newRow("Yes") << UserDialogs::Answer::Yes;
        QTest::newRow("No") << UserDialogs::Answer::No;
        QTest::newRow("Cancel") << UserDialogs::Answer::Cancel;
    }
    // Worked counts: Madde 1 holds "Kanun" twice (once inside "Kanunu") and Madde 2 once. Madde 3
    // is outside the listed titles, Madde 4 cannot be read and Madde 5 would lose its footnote.
    // That gives 3 changes in 2 documents of 1 archive.
    void replaceInListAsksFirst() {
        QFETCH(UserDialogs::Answer, answer);
        writeArchive(
            Section::Tax, "vukmd.dan",
            {{"Madde 1", rtfText("Kanun ve Kanunu")},
             {"Madde 2", rtfText("Kanun")},
             {"Madde 3", rtfText("Kanun")},
             {"Madde 5", QByteArrayLiteral("{\\rtf1\\ansi Kanun{\\footnote Kanun}\\par}")}});
        // Under another password: the tax window cannot read it.
        library_->writeArchive("vukmd.dan", content::PasswordRole::StartPage,
                               {{"Madde 4", rtfText("Kanun")}});
        open(0);
        window_->loadCategory(*content::categoryByArchive(Section::Tax, u"vukmd.dan"));
        const QStringList found{"Madde 1", "Madde 2", "Madde 4", "Madde 5"};
        // Narrows the list as a search would; Madde 3 stays out, so it must keep its text even
        // after Yes.
        window_->state().setTitles(found);
        window_->documentList().setCurrentRow(0);
        setPair(0, "Kanun", "Yasa");
        // Snapshot for the No and Cancel rows, which must leave every byte of the archive as it
        // was.
        const QByteArray before = content::test::readBytes(pathOf("vukmd.dan"));
        library_->dialogs.answer = answer;
        library_->dialogs.messages.clear();

        runCommand("JvgBitBtn3");

        const QStringList& messages = library_->dialogs.messages;
        QVERIFY(!messages.isEmpty());
        QVERIFY2(messages[0].contains(u"\"Kanun\" yerine \"Yasa\" yazılacak.") &&
                     messages[0].contains(u"Değişecek: 3 değişiklik, 2 belge, 1 arşiv.") &&
                     messages[0].contains(u"Okunamayan kayıtlar (değiştirilmeyecek):\n  "
                                          u"vukmd.dan: Madde 4") &&
                     messages[0].contains(u"kaybolacak kayıtlar (değiştirilmeyecek):\n  "
                                          u"vukmd.dan: Madde 5"),
                 qPrintable(messages[0]));
        if (answer != UserDialogs::Answer::Yes) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(content::test::readBytes(pathOf("vukmd.dan")), before);
            // A declined run leaves the counter label at its idle text.
            QCOMPARE(counterText(), QStringLiteral("Sayı"));
            return;
        }
        // The find word is replaced as a substring, so "Kanunu" becomes "Yasau".
        QCOMPARE(textOf(Section::Tax, "vukmd.dan", "Madde 1"), QStringLiteral("Yasa ve Yasau"));
        QCOMPARE(textOf(Section::Tax, "vukmd.dan", "Madde 2"), QStringLiteral("Yasa"));
        QCOMPARE(textOf(Section::Tax, "vukmd.dan", "Madde 3"), QStringLiteral("Kanun"));
        QCOMPARE(counterText(), QStringLiteral("Bulunan:3"));
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[1].startsWith(u"Değiştirme tamamlandı: 3 değişiklik, 2 belge, 1 arşiv."),
                 qPrintable(messages[1]));
        // The viewer shows the current item as it is now stored.
        QCOMPARE(window_->viewer().toPlainText().trimmed(), QStringLiteral("Yasa ve Yasau"));
    }

    // Without "Sadece Kelime" every document read is reformatted and stored: the question
    // says so first, with the count, the face, the size and the way to avoid it; with the
    // box ticked it says nothing of a reformat.
    void reformatIsNamedFirst_data() {
        QTest::addColumn<bool>("textOnly");
        QTest::newRow("reformat") << false;
        QTest::newRow("text only") << true;
    }
    // With CheckBox4 clear, the document count in the question is every document read (3), not
    // just the one holding "Kanun"; that one holds it twice, hence 2 changes.
    void reformatIsNamedFirst() {
        QFETCH(bool, textOnly);
        writeArchive(Section::Tax, "vukmd.dan",
                     {{"Madde 1", rtfText("Kanun ve Kanun")},
                      {"Madde 2", rtfText("Vergi")},
                      {"Madde 3", rtfText("Harç")}});
        open(0);
        window_->loadCategory(*content::categoryByArchive(Section::Tax, u"vukmd.dan"));
        // The face and size chosen here are the ones the warning must name.
        window_->findChild<QComboBox*>("FontName")->setCurrentText("Liberation Serif");
        window_->findChild<QComboBox*>("FontSize")->setCurrentText("12");
        setPair(0, "Kanun", "Yasa");
        // Set after setPair, which always ticks CheckBox4, so the reformat row really runs with
        // the box clear.
        checkBox("CheckBox4")->setChecked(textOnly);
        // Cancel ends the run at its question, so exactly one message is expected and nothing is
        // written.
        library_->dialogs.answer = UserDialogs::Answer::Cancel;
        library_->dialogs.messages.clear();

        runCommand("JvgBitBtn3");

        const QStringList& messages = library_->dialogs.messages;
        QCOMPARE(messages.size(), 1);
        const QString warning =
            "DİKKAT: \"Sadece Kelime\" işaretli olmadığı için 2 değişikliğin yanı sıra 3 belgenin "
            "tamamı Liberation Serif yazı tipine, 12 punto boyuna ve siyah yazıya çevrilip "
            "kaydedilecek; renkli başlıklar ve bağlantılar da siyah olur.\nYalnızca kelimeleri "
            "değiştirmek için İptal'i seçip \"Sadece Kelime\" kutusunu işaretleyin.\n\n"
            "\"Kanun\" yerine \"Yasa\" yazılacak.\n";
        if (textOnly) {
            QVERIFY2(messages[0].startsWith(u"\"Kanun\" yerine \"Yasa\" yazılacak.\n") &&
                         !messages[0].contains(u"Sadece Kelime"),
                     qPrintable(messages[0]));
        } else {
            QVERIFY2(messages[0].startsWith(warning), qPrintable(messages[0]));
            QVERIFY2(messages[0].contains(u"Değişecek: 2 değişiklik, 3 belge, 1 arşiv."),
                     qPrintable(messages[0]));
        }
    }

    // "Hepsini Değiştir" resets the counter, unticks "Aktif", writes each archive with its
    // own password and ends on the closing category; "Değiştir" then adds to the counter.
    void replaceInSectionPerWindow_data() { addReadingWindowRows("window"); }
    // Runs once per reading window row; names holds that window's own field names and archive
    // names.
    void replaceInSectionPerWindow() {
        QFETCH(int, window);
        const Section section = kSections[window];
        const WindowCase& names = kCases[window];
        writeArchive(section, names.walked, {{"a", rtfText("x ve x")}, {"b", rtfText("y")}});
        writeArchive(section, names.closing, {{"c", rtfText("x")}});
        // The preset 7 shows that the section-wide run resets the counter. The expected 3 is two x
        // in "a" plus one in "c", not 10; "b" holds no x and keeps its text.
        feature_->counter(section) = 7;
        open(window);
        // The run must clear this box when it ends, as checked below.
        checkBox(names.activeBox)->setChecked(true);
        setPair(window, "x", "z");
        library_->dialogs.answer = UserDialogs::Answer::Yes;

        runCommand("JvgBitBtn4");

        QCOMPARE(textOf(section, names.walked, "a"), QStringLiteral("z ve z"));
        QCOMPARE(textOf(section, names.walked, "b"), QStringLiteral("y"));
        QCOMPARE(textOf(section, names.closing, "c"), QStringLiteral("z"));
        QCOMPARE(feature_->counter(section), 3);
        QCOMPARE(counterText(), QStringLiteral("Bulunan:3"));
        QVERIFY(!checkBox(names.activeBox)->isChecked());
        // The walk ends on the closing category, so the following Değiştir acts on "c" alone.
        QCOMPARE(window_->state().archiveName(), QString::fromUtf8(names.closing));

        setPair(window, "z", "w");
        // Adds one replacement (z to w in "c") to the 3 already counted, giving 4.
        runCommand("JvgBitBtn3");
        QCOMPARE(textOf(section, names.closing, "c"), QStringLiteral("w"));
        QCOMPARE(counterText(), QStringLiteral("Bulunan:4"));
    }

    // The counter is a signed 32-bit number.
    void counterWrapsAsSigned32Bits() {
        writeArchive(Section::CompanyLaw, "as.dan", {{"a", rtfText("x")}});
        // The single x pushes the counter past the qint32 maximum, so the label shows the wrapped
        // minimum.
        feature_->counter(Section::CompanyLaw) = std::numeric_limits<qint32>::max();
        open(1);
        window_->loadCategory(*content::categoryByArchive(Section::CompanyLaw, u"as.dan"));
        setPair(1, "x", "y");
        library_->dialogs.answer = UserDialogs::Answer::Yes;
        runCommand("JvgBitBtn3");
        QCOMPARE(counterText(), QStringLiteral("Bulunan:-2147483648"));
    }

    // A refused run tells why, asks nothing more and changes no byte.
    void refusals_data() {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("message");
        // Each row gets one input wrong: a viewer holding unsaved edits, or a size box reading
        // "1O" with a letter in place of a digit. The other two are a replacement with no find
        // word and a replacement longer than its find word, whose question the No answer declines.
        QTest::newRow("unsaved viewer")
            << "x"
            << "y"
            << "10" << true
            << "Belgedeki değişiklikler kaydedilmedi. Değiştirmeden önce Sakla ile kaydedin ya da "
               "belgeyi yeniden açın.";
        QTest::newRow("size box") << "x"
                                  << "y"
                                  << "1O" << false << "'1O' is not a valid integer value";
        QTest::newRow("replacement without find")
            << ""
            << "y"
            << "10" << false << "Satır 1: yeni kelime var, değiştirilecek kelime yok.";
        QTest::newRow("growing replacement declined")
            << "x"
            << "xx"
            << "10" << false << "Satır 1: yeni kelime \"xx\", değiştirilecek kelime \"x\"";
    }
    void refusals() {
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, fontSize);
        QFETCH(bool, modified);
        QFETCH(QString, message);
        writeArchive(Section::SocialSecurity, "sskmd.dan", {{"a", rtfText("x")}});
        open(2);
        window_->loadCategory(*content::categoryByArchive(Section::SocialSecurity, u"sskmd.dan"));
        window_->viewer().document()->setModified(modified);
        window_->findChild<QComboBox*>("FontSize")->setCurrentText(fontSize);
        setPair(2, find, replacement);
        const QByteArray before = content::test::readBytes(pathOf("sskmd.dan"));
        // No declines the growing-replacement question; the other rows must not reach any question
        // at all.
        library_->dialogs.answer = UserDialogs::Answer::No;
        library_->dialogs.messages.clear();

        // Triggered directly rather than through runCommand, since a refused run may never start;
        // the next check confirms that none is running.
        window_->findChild<QAction*>("JvgBitBtn3")->trigger();

        QVERIFY(!run()->isRunning());
        QCOMPARE(library_->dialogs.messages.size(), 1);
        QVERIFY2(library_->dialogs.messages[0].startsWith(message),
                 qPrintable(library_->dialogs.messages[0]));
        QCOMPARE(content::test::readBytes(pathOf("sskmd.dan")), before);
    }

    // While a run works, the window's commands are held off but "Durdur"; afterwards each
    // control is as it was, a command without a handler still disabled.
    void commandsHeldDuringRun() {
        writeArchive(Section::Tax, "vukmd.dan", {{"a", rtfText("x")}});
        open(0);
        window_->loadCategory(*content::categoryByArchive(Section::Tax, u"vukmd.dan"));
        setPair(0, "x", "y");
        // JvgBitBtn5 has no handler in handlers_, so it is disabled before the run and must stay
        // disabled after it.
        QAction* listCommand = window_->findChild<QAction*>("JvgBitBtn5");
        QVERIFY(!listCommand->isEnabled());
        // The run has started, but none of its queued steps has been processed yet; this is the
        // moment to inspect the held controls.
        window_->findChild<QAction*>("JvgBitBtn3")->trigger();

        QVERIFY(run()->isRunning());
        // The bar lays out its shown panel on its next layout request; the run's own queued
        // calls wait.
        auto* bar = window_->findChild<browser::MaintenanceToolBar*>();
        QCoreApplication::sendPostedEvents(bar, QEvent::LayoutRequest);
        auto* stopButton = window_->findChild<QAbstractButton*>("runStop");
        QVERIFY(stopButton->isVisibleTo(window_) && stopButton->isEnabledTo(window_));
        // The static_casts give the initializer list a single element type; tool bar commands are
        // looked up through widget(), which maps an action to its button.
        for (QWidget* held : {static_cast<QWidget*>(window_->menuBar()), widget("JvXPContainer1"),
                              widget("JvgBitBtn4"), widget("JvgBitBtn3"), widget("Edit5"),
                              static_cast<QWidget*>(&window_->documentList()),
                              static_cast<QWidget*>(&window_->viewer())})
            QVERIFY2(!held->isEnabledTo(window_), qPrintable(held->objectName()));
        QVERIFY(window_->state().scanning());

        // Spins the event loop until the queued steps finish and the controls are given back.
        QTRY_VERIFY(!run()->isRunning());
        QVERIFY(!stopButton->isVisibleTo(window_));
        QVERIFY(window_->menuBar()->isEnabled() && widget("JvgBitBtn4")->isEnabledTo(window_));
        // Released controls return to their former state, so ending the run does not enable the
        // command without a handler.
        QVERIFY(!widget("JvgBitBtn5")->isEnabledTo(window_));
        QVERIFY(!window_->state().scanning());
    }

    // A write that fails changes no archive: the summary says why and that nothing changed,
    // and the counter keeps no replacement.
    void failedWriteChangesNothing() {
        writeArchive(Section::CompanyLaw, "as.dan", {{"a", rtfText("x")}});
        writeArchive(Section::CompanyLaw, "ltd.dan", {{"b", rtfText("x")}});
        open(1);
        setPair(1, "x", "y");
        const QByteArray before = content::test::readBytes(pathOf("as.dan")) +
                                  content::test::readBytes(pathOf("ltd.dan"));
        // A read-only folder makes the archive writes fail; cleanup restores the permission.
        QVERIFY(pelvano::testing::setFolderWritable(library_->folder(), false));
        library_->dialogs.answer = UserDialogs::Answer::Yes;
        library_->dialogs.messages.clear();

        runCommand("JvgBitBtn4");

        const QStringList& messages = library_->dialogs.messages;
        // One question answered Yes, then the failure summary.
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[1].startsWith(u"Değiştirme yapılamadı: ") &&
                     messages[1].endsWith(u"Hiçbir arşiv değişmedi."),
                 qPrintable(messages[1]));
        QCOMPARE(content::test::readBytes(pathOf("as.dan")) +
                     content::test::readBytes(pathOf("ltd.dan")),
                 before);
        // The section run reset the counter and counted no replacement, since nothing was stored.
        QCOMPARE(counterText(), QStringLiteral("Bulunan:0"));
    }

    // "Durdur" ends the run before anything is written.
    void stopWritesNothing() {
        writeArchive(Section::Accountancy, "smmmmd.dan", {{"a", rtfText("x")}});
        open(3);
        window_->loadCategory(*content::categoryByArchive(Section::Accountancy, u"smmmmd.dan"));
        setPair(3, "x", "y");
        const QByteArray before = content::test::readBytes(pathOf("smmmmd.dan"));
        library_->dialogs.answer = UserDialogs::Answer::Yes;
        library_->dialogs.messages.clear();
        // Stop is clicked before the event loop runs any queued step, so the run ends before its
        // question and the stop notice is the only message.
        window_->findChild<QAction*>("JvgBitBtn3")->trigger();
        window_->findChild<QAbstractButton*>("runStop")->click();
        QTRY_VERIFY(!run()->isRunning());
        QCOMPARE(library_->dialogs.messages,
                 QStringList{"Değiştirme durduruldu; hiçbir arşiv değişmedi."});
        QCOMPARE(content::test::readBytes(pathOf("smmmmd.dan")), before);
    }

    // Closing mid-run asks whether to stop: Yes stops and closes once the run has ended,
    // writing nothing; No keeps the window and the run, which goes on to its question.
    void closingMidRun_data() {
        QTest::addColumn<UserDialogs::Answer>("answer");
        QTest::newRow("Yes") << UserDialogs::Answer::Yes;
        QTest::newRow("No") << UserDialogs::Answer::No;
    }
    void closingMidRun() {
        QFETCH(UserDialogs::Answer, answer);
        writeArchive(Section::Tax, "vukmd.dan", {{"a", rtfText("x")}});
        open(0);
        window_->loadCategory(*content::categoryByArchive(Section::Tax, u"vukmd.dan"));
        setPair(0, "x", "y");
        const QByteArray before = content::test::readBytes(pathOf("vukmd.dan"));
        library_->dialogs.answer = answer;
        library_->dialogs.messages.clear();
        window_->findChild<QAction*>("JvgBitBtn3")->trigger();

        // close() is refused while the run works; the dialog answer decides what follows.
        QVERIFY(!window_->close());
        const QString question = "Değiştirme sürüyor. Durdurulup pencere kapatılsın mı?";
        if (answer == UserDialogs::Answer::Yes) {
            // The QPointer turns null once the window is deleted, which shows it closed after the
            // run ended.
            QTRY_VERIFY(window_.isNull());
            QCOMPARE(library_->dialogs.messages, QStringList{question});
        } else {
            // With No, the run goes on to its "Değiştirilsin mi?" question, which the same No
            // answer then declines, so the file still matches.
            QTRY_VERIFY(!run()->isRunning());
            QVERIFY(window_->isVisible());
            QCOMPARE(library_->dialogs.messages.size(), 2);
            QCOMPARE(library_->dialogs.messages[0], question);
            QVERIFY(library_->dialogs.messages[1].endsWith(u"Değiştirilsin mi?"));
        }
        QCOMPARE(content::test::readBytes(pathOf("vukmd.dan")), before);
    }

    // The replacement list's run: every pair in order in each document of the walk, text
    // only, the counts by pair; a second run is refused while one works.
    void listPairsInOneRun() {
        writeArchive(Section::SocialSecurity, "sskmd.dan", {{"a", rtfText("a b")}});
        open(2);
        // Cleared here to show that the list run ticks it itself.
        checkBox("CheckBox4")->setChecked(false);
        library_->dialogs.answer = UserDialogs::Answer::Yes;
        std::optional<maintenance::WindowRunReport> report;
        // Pairs apply in order within the document. a to b turns "a b" into "b b" (1), then b to c
        // gives "c c" (2), so perPair is {1, 2} and the counter 3.
        QVERIFY(run()->replaceListInSection(
            {{"a", "b"}, {"b", "c"}}, window_,
            [&report](const maintenance::WindowRunReport& done) { report = done; }));
        // Checked right after the call, before any step runs: replaceListInSection sets text-only
        // at once.
        QVERIFY(checkBox("CheckBox4")->isChecked());
        // A second call while the first works returns false at once and tells the user to wait.
        QVERIFY(!run()->replaceListInSection({{"c", "d"}}, window_, {}));
        QCOMPARE(library_->dialogs.messages.last(),
                 QStringLiteral("Bir değiştirme sürüyor; bitmesini bekleyin."));

        QTRY_VERIFY(report.has_value());
        QVERIFY(report->written);
        QCOMPARE(report->perPair, (QList<qint64>{1, 2}));
        QCOMPARE(textOf(Section::SocialSecurity, "sskmd.dan", "a"), QStringLiteral("c c"));
        QCOMPARE(feature_->counter(Section::SocialSecurity), 3);
    }

private:
    // Each window gets a context wired to this test's handler table, and its tool bar is switched
    // to editor mode before any command is triggered.
    void open(int window) {
        reading::SectionContext context = library_->context();
        context.commands = &handlers_;
        window_ = new SectionWindow(kSections[window], context);
        window_->show();
        window_->findChild<browser::MaintenanceToolBar*>()->openEditorMode();
    }
    // The run is looked up by the window's section, so it is only valid while window_ is open.
    maintenance::WindowReplaceRun* run() { return feature_->runIn(window_->section()); }
    // Stores each entry under the password role the section assigns to that archive name, the same
    // role textOf uses to read it back.
    void writeArchive(Section section, const QString& name, const Entries& entries) {
        library_->writeArchive(name, content::archivePasswordRole(section, name), entries);
    }
    QString pathOf(const QString& name) const { return QDir(library_->folder()).filePath(name); }
    // Reads the stored text straight from disk with the section's password, bypassing the window.
    // A missing archive or a failed extraction gives "<unreadable>", so a comparison fails
    // visibly.
    QString textOf(Section section, const QString& name, const QString& title) const {
        auto reader = content::ArchiveReader::open(pathOf(name));
        const auto data =
            reader ? reader->extract(title, library_->settings().password(
                                                content::archivePasswordRole(section, name)))
                   : std::nullopt;
        return data ? rtf::plainText(*data).trimmed() : QStringLiteral("<unreadable>");
    }
    void setPair(int window, const QString& find, const QString& replacement) {
        window_->findChild<QLineEdit*>(kCases[window].findField)->setText(find);
        window_->findChild<QLineEdit*>(kCases[window].replacementField)->setText(replacement);
        // Ticks "Sadece Kelime", so tests replace text only unless they clear the box afterwards.
        checkBox("CheckBox4")->setChecked(true);
    }
    // Runs a tool bar command and waits until its run has ended.
    void runCommand(const char* name) {
        window_->findChild<QAction*>(name)->trigger();
        QTRY_VERIFY(!run()->isRunning());
    }
    // Tool bar commands are QActions, not widgets. When no widget has the name, the action's
    // button on the maintenance bar stands in, and the result is nullptr if neither exists.
    QWidget* widget(const char* name) const {
        QWidget* found = window_->findChild<QWidget*>(name);
        if (found == nullptr) {
            auto* action = window_->findChild<QAction*>(name);
            auto* bar = window_->findChild<browser::MaintenanceToolBar*>();
            found = action ? bar->buttonFor(action) : nullptr;
        }
        return found;
    }
    QCheckBox* checkBox(const char* name) const { return window_->findChild<QCheckBox*>(name); }
    // Label2 shows the counter as "Bulunan:N", or "Sayı" when no run has counted.
    QString counterText() const { return window_->findChild<QLabel*>("Label2")->text(); }

    std::unique_ptr<FixtureLibrary> library_;
    reading::CommandHandlers handlers_;
    QPointer<SectionWindow> window_;
    std::unique_ptr<maintenance::ReplaceFeature> feature_;
};

QTEST_MAIN(WindowReplaceRunTest)
#include "test_window_replace_run.moc"
