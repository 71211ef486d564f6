/*
 * Clicks the Export, Mail and PrintPreview top-bar buttons of each section window and of the
 * working-files window, and checks the files, mail arguments and preview they produce.
 * initTestCase registers the output commands once in handlers_, wired to the shared MailClient and
 * a help counter; each window gets those handlers through context(), built otherwise from the
 * FixtureLibrary that init makes for each row. The library's RecordingDialogs answers the file
 * chooser and questions: tests set the save target and answer before a click and read captions and
 * messages after it. Each window is an Opened, which loads documentRtf() and sets the header and
 * title the outputs must carry.
 */
#include "browser/section_commands.h"
#include "browser/section_window.h"
#include "collections/window/working_files_commands.h"
#include "collections/window/working_files_window.h"
#include "content/codepage/codepage.h"
#include "mail_stub.h"
#include "output/core/export_format.h"
#include "output/mail/mail_client.h"
#include "output/window/output_commands.h"
#include "output/window/report_preview.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/command_handlers.h"
#include "reading/window/window_access.h"
#include "reading/window/window_state.h"
#include "report_fixtures.h"
#include "rtf/rtf_document.h"
#include "support/fixture_library.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace pelvano;
using reading::WindowCommand;

namespace {

constexpr const char* kHeader = "KATMA DEĞER VERGİSİ KANUNU - MADDELER";
constexpr const char* kTitle = "Madde 1 - İade";

// The text is encoded to code page 1254 to match the \ansicpg1254 header, so every output must
// carry characters outside ASCII through.
QByteArray documentRtf() {
    return QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1254 {\\b ") +
           content::toCp1254(QStringLiteral("İade İşlemleri")) + QByteArrayLiteral("}\\par ") +
           content::toCp1254(QStringLiteral("Gövde çğış metni")) + QByteArrayLiteral("\\par}");
}

// The working-files window has its own command table; each other section takes it from its section
// profile.
std::span<const reading::CommandLook> looks(content::Section section) {
    if (section == content::Section::WorkingFiles)
        return collections::workingFilesCommands();
    return browser::sectionCommands(browser::sectionProfile(section));
}

// A window of the section with the output commands, a document in its viewer.
struct Opened {
    content::Section section;
    // A QPointer, so the destructor deletes nothing if the window is already gone; widget and
    // window point at one object through different bases.
    QPointer<QWidget> widget;
    reading::WindowAccess* window = nullptr;

    Opened(content::Section shown, const reading::SectionContext& context) : section(shown) {
        if (section == content::Section::WorkingFiles) {
            auto* made = new collections::WorkingFilesWindow(context);
            widget = made;
            window = made;
        } else {
            auto* made = new browser::SectionWindow(section, context);
            widget = made;
            window = made;
        }
        widget->show();
        // The header and title set after loading become the mail subject and the attachment name,
        // as mailHandsTheDocumentToTheMailProgram checks.
        window->viewer().loadEntryData(documentRtf());
        window->state().setHeader(QString::fromUtf8(kHeader));
        window->state().setCurrentTitle(QString::fromUtf8(kTitle));
    }
    ~Opened() { delete widget.data(); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    QAbstractButton* button(WindowCommand command) const {
        // Gives nullptr when the section has no top-bar look for the command or no child button
        // carries the look's name; click() then fails.
        const reading::CommandLook* look =
            reading::findLook(looks(section), command, reading::CommandPlace::TopBar);
        return look ? widget->findChild<QAbstractButton*>(QString::fromLatin1(look->name))
                    : nullptr;
    }
    // Clicks the command's button; the viewer's text and modified flag must stay.
    void click(WindowCommand command) const {
        // Snapshots taken before the click, so an output command that edits the viewer's document
        // or marks it modified fails the comparisons after it.
        const QString text = window->viewer().toHtml();
        const bool modified = window->viewer().document()->isModified();
        QAbstractButton* pressed = button(command);
        QVERIFY(pressed && pressed->isEnabled());
        pressed->click();
        QCOMPARE(window->viewer().toHtml(), text);
        QCOMPARE(window->viewer().document()->isModified(), modified);
    }
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class OutputWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::FixtureLibrary> library_;
    // One client for the whole test case, handed to the mail command in initTestCase.
    output::MailClient mail_;
    reading::CommandHandlers handlers_;
    // Counts calls of the openHelp callback, which the preview's help action reaches.
    int helps_ = 0;
    // Shared by every test and row, which is why init removes belge.rtf before each.
    QTemporaryDir dir_;

    reading::SectionContext context() {
        reading::SectionContext made = library_->context();
        made.commands = &handlers_;
        return made;
    }

    // Adds one row per window kind, named by the section's form name; the _data slot of every test
    // uses it.
    static void addWindows() {
        QTest::addColumn<content::Section>("section");
        for (const content::Section section :
             {content::Section::Tax, content::Section::CompanyLaw, content::Section::SocialSecurity,
              content::Section::Accountancy, content::Section::WorkingFiles})
            QTest::newRow(qPrintable(content::formName(section))) << section;
    }

private slots:
    void initTestCase() {
        // Registered once, before any row, so every window made later finds the output handlers in
        // handlers_.
        output::addOutputCommands(
            handlers_, {.settings = nullptr, .mail = &mail_, .openHelp = [this] { ++helps_; }});
    }
    void init() {
        // A fresh library per row also brings fresh recorded dialogs, answers and save target.
        library_ = std::make_unique<testing::FixtureLibrary>();
        QFile::remove(dir_.filePath(QStringLiteral("belge.rtf")));
    }

    // Export writes the viewer's RTF under the chosen name with ".rtf" appended, asks before
    // replacing a file and replaces it only on Yes.
    void exportWritesTheViewersDocument_data() { addWindows(); }
    void exportWritesTheViewersDocument() {
        QFETCH(content::Section, section);
        Opened opened(section, context());
        testing::RecordingDialogs& dialogs = library_->dialogs;
        const QString path = dir_.filePath(QStringLiteral("belge.rtf"));
        // The chosen name has no extension; with the first filter the export writes belge.rtf, the
        // path checked below.
        dialogs.saveTarget = {dir_.filePath(QStringLiteral("belge")),
                              output::exportFilters().at(0)};
        opened.click(WindowCommand::Export);
        QCOMPARE(dialogs.chooserCaptions, QStringList{"Nivora Pelvano - Word'e Aktarma"});
        QCOMPARE(dialogs.chooserFilters.value(0), output::exportFilters());
        QVERIFY(dialogs.messages.isEmpty());
        QTextDocument back;
        // Reading the RTF back and comparing plain text checks the content, not the byte layout.
        QVERIFY(rtf::readDocument(fileBytes(path), back));
        QCOMPARE(back.toPlainText(), opened.window->viewer().toPlainText());

        // Cutting the file to 3 bytes marks it, so a size still 3 shows that the No answer left it
        // untouched.
        QVERIFY(QFile::resize(path, 3));
        dialogs.answer = dialogs::UserDialogs::Answer::No;
        opened.click(WindowCommand::Export);
        QCOMPARE(dialogs.messages, QStringList{"Dosya mevcut Üzerine kayıt edilsinmi?"});
        QCOMPARE(QFileInfo(path).size(), 3);
        dialogs.answer = dialogs::UserDialogs::Answer::Yes;
        opened.click(WindowCommand::Export);
        // Two messages: the question asked a second time and nothing more, so the replacing write
        // reported no error.
        QCOMPARE(dialogs.messages.size(), 2);
        QCOMPARE(fileBytes(path), opened.window->viewer().documentRtf());

        // An empty save target stands for a cancelled chooser: nothing is asked, so the count
        // stays at 2.
        dialogs.saveTarget = {};
        opened.click(WindowCommand::Export);
        QCOMPARE(dialogs.messages.size(), 2);
    }

    void exportFailureNamesTheFile_data() { addWindows(); }
    void exportFailureNamesTheFile() {
        QFETCH(content::Section, section);
        Opened opened(section, context());
        testing::RecordingDialogs& dialogs = library_->dialogs;
        // The folder yok does not exist, so creating the file fails and the message must start
        // with the full path.
        const QString path = dir_.filePath(QStringLiteral("yok/belge.rtf"));
        dialogs.saveTarget = {path, output::exportFilters().at(0)};
        opened.click(WindowCommand::Export);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.first().startsWith(
                     QStringLiteral("Cannot create file \"%1\". ").arg(path)),
                 qPrintable(dialogs.messages.first()));
        QVERIFY(!QFile::exists(path));
    }

    // A PDF is the report's pages, written off the window's thread; the working-files window
    // prints the short report. A failure is told when the writing ends.
    void exportAsPdfWritesTheReportPages_data() { addWindows(); }
    void exportAsPdfWritesTheReportPages() {
        QFETCH(content::Section, section);
        Opened opened(section, context());
        testing::RecordingDialogs& dialogs = library_->dialogs;
        const QString path = dir_.filePath(QStringLiteral("rapor.pdf"));
        QFile::remove(path);
        // The second filter gives a PDF named rapor.pdf; the file appears only when the writing
        // off the window's thread ends, hence QTRY_VERIFY.
        dialogs.saveTarget = {dir_.filePath(QStringLiteral("rapor")),
                              output::exportFilters().at(1)};
        opened.click(WindowCommand::Export);
        QTRY_VERIFY(QFile::exists(path));
        const QString text = output::testing::pdfText(path);
        QCOMPARE(output::testing::pdfPageCount(text), 1);
        QVERIFY(text.contains(QStringLiteral("Gövde çğış metni")));
        QVERIFY(text.contains(QStringLiteral("Sayfa 1")));
        // The full report shows the list header; the working-files window prints the short report,
        // which has none.
        QCOMPARE(text.contains(QString::fromUtf8(kHeader)),
                 section != content::Section::WorkingFiles);

        const QString unwritable = dir_.filePath(QStringLiteral("yok/rapor.pdf"));
        dialogs.saveTarget = {unwritable, output::exportFilters().at(1)};
        opened.click(WindowCommand::Export);
        // The failure is told when the writing ends, so the count is polled; it reaches 1 because
        // the first PDF raised no message.
        QTRY_COMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().startsWith(
            QStringLiteral("Cannot create file \"%1\". ").arg(unwritable)));
    }

    // The mail's subject is the list header, its body the plain text, its attachment the
    // title's RTF.
    void mailHandsTheDocumentToTheMailProgram_data() { addWindows(); }
    void mailHandsTheDocumentToTheMailProgram() {
        QFETCH(content::Section, section);
        output::testing::MailStub stub;
        Opened opened(section, context());
        opened.click(WindowCommand::Mail);
        QTRY_VERIFY(stub.ran());
        const QStringList arguments = stub.arguments();
        // Indexes 1, 3 and 5 are the values after --subject, --body and --attach, relying on the
        // fixed option order that test_mail checks.
        QCOMPARE(arguments.value(1), QString::fromUtf8(kHeader));
        QCOMPARE(arguments.value(3), opened.window->viewer().toPlainText());
        QCOMPARE(QFileInfo(arguments.value(5)).fileName(), QString::fromUtf8(kTitle) + ".rtf");
        QCOMPARE(fileBytes(arguments.value(5)), opened.window->viewer().documentRtf());
        QVERIFY(library_->dialogs.messages.isEmpty());
    }

    // The preview opens over its window; the working-files window prints the short report.
    void previewOpensOverTheWindow_data() { addWindows(); }
    void previewOpensOverTheWindow() {
        QFETCH(content::Section, section);
        Opened opened(section, context());
        opened.click(WindowCommand::PrintPreview);
        QPointer<output::ReportPreview> preview;
        // The preview is made only after its pages are prepared off the window's thread, so it is
        // polled for as a child of the window.
        QTRY_VERIFY((preview = opened.widget->findChild<output::ReportPreview*>()));
        QCOMPARE(preview->windowTitle(), QStringLiteral("Nivora Rapor Önizleme - Pelvano"));
        QCOMPARE(preview->windowModality(), Qt::WindowModal);
        QCOMPARE(preview->pageCount(), 1);
        // The help action calls the openHelp given in initTestCase, raising helps_ by exactly one.
        const int helps = helps_;
        preview->findChild<QAction*>(QStringLiteral("help"))->trigger();
        QCOMPARE(helps_, helps + 1);
        preview->close();
    }
};

QTEST_MAIN(OutputWindowsTest)
#include "test_output_windows.moc"
