// The replacement list in the program: "Listeden Değiştir" of a reading window shows the
// dialog for that window's section, and its run changes the section's archives and writes
// each pair's count; once the window has closed, a run changes nothing.
#include "app/launcher.h"
#include "app/program.h"
#include "app/qt_section_window_factory.h"
#include "app/shell.h"
#include "content/install/password_roles.h"
#include "maintenance/window/replace_list_dialog.h"
#include "maintenance/window/replace_list_model.h"
#include "reading/viewer/document_viewer.h"
#include "support/fixture_library.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace pelvano;
using content::Section;

namespace {

// The whole file, or an empty array when it can't be opened, so a before-and-after comparison also
// fails when an archive has gone.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hands every message to the library's recorder, noting the window each is parented to.
class ParentNoting final : public dialogs::UserDialogs {
public:
    explicit ParentNoting(dialogs::UserDialogs& recorder) : recorder_(recorder) {}
    // Held as QPointer so a parent deleted later reads as null rather than dangling; only inform
    // and the two questions are noted, the file choosers pass straight through.
    QList<QPointer<QWidget>> parents;

    void inform(QWidget* parent, const QString& text) override {
        parents << parent;
        recorder_.inform(parent, text);
    }
    Answer askYesNoCancel(QWidget* parent, const QString& text) override {
        parents << parent;
        return recorder_.askYesNoCancel(parent, text);
    }
    Answer askYesNo(QWidget* parent, const QString& text) override {
        parents << parent;
        return recorder_.askYesNo(parent, text);
    }
    SaveTarget chooseSaveTarget(QWidget* parent, const QString& caption, const QString& folder,
                                const QStringList& filters) override {
        return recorder_.chooseSaveTarget(parent, caption, folder, filters);
    }
    QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) override {
        return recorder_.chooseFileToOpen(parent, caption, folder, filter);
    }

private:
    dialogs::UserDialogs& recorder_;
};

} // namespace

class ReplaceListRunTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listRunsInTheOpenWindow();
    void closedWindowRunsNothing();
    void messagesComeOverTheList();

private:
    QWidget* openTaxWindowWithList();
    void writeTaxArchive(const QString& name, const testing::Entries& entries);
    QString pathOf(const QString& name) const { return library_->folder() + u'/' + name; }
    maintenance::ReplaceListDialog& dialog() const { return *program_->replaceListDialog(); }
    QLineEdit* field(const char* name) const { return dialog().findChild<QLineEdit*>(name); }

    std::unique_ptr<testing::FixtureLibrary> library_;
    std::unique_ptr<ParentNoting> dialogs_;
    QTemporaryDir lockFolder_;
    app::QtSectionWindowFactory windows_;
    std::unique_ptr<app::Program> program_;
};

void ReplaceListRunTest::init() {
    library_ = std::make_unique<testing::FixtureLibrary>();
    dialogs_ = std::make_unique<ParentNoting>(library_->dialogs);
    program_ = std::make_unique<app::Program>(*dialogs_, windows_);
    // start reports no error by returning nullopt; the library folder comes from the command line
    // and the lock folder from a temporary directory that lives as long as the test object.
    QCOMPARE(program_->start({"pelvano", "--library", library_->folder()}, QString(),
                             lockFolder_.path()),
             std::nullopt);
}

void ReplaceListRunTest::cleanup() {
    // Frees each test's program before the dialogs it was built with, and those before the library
    // whose recorder they forward to; init builds all three afresh for the next test.
    program_.reset();
    dialogs_.reset();
    library_.reset();
}

void ReplaceListRunTest::writeTaxArchive(const QString& name, const testing::Entries& entries) {
    library_->writeArchive(name, content::archivePasswordRole(Section::Tax, name), entries);
}

QWidget* ReplaceListRunTest::openTaxWindowWithList() {
    // Clicks JvNavPanelButton1 on the launcher, takes the section window the shell then holds and
    // triggers its JvgBitBtn5 action, which the tests expect to show the list dialog for that
    // window.
    program_->launcher()->findChild<QPushButton*>(QStringLiteral("JvNavPanelButton1"))->click();
    QWidget* window = program_->shell()->sectionWindow();
    window->findChild<QAction*>(QStringLiteral("JvgBitBtn5"))->trigger();
    return window;
}

// Rows 1 and 3 hold pairs, row 2 none: one run over the walk list's archives, the counts of
// rows 1 and 3 into the tax column, the first row after the last, "Sadece Kelime" ticked.
void ReplaceListRunTest::listRunsInTheOpenWindow() {
    using browser::testing::rtfText;
    // Kanun occurs once in each Madde, so row 1 expects 2; vergi occurs once here and twice in
    // vukbk.dan, so row 3 expects 3.
    writeTaxArchive("vukmd.dan",
                    {{"Madde 1", rtfText("Kanun ve vergi")}, {"Madde 2", rtfText("Kanun")}});
    writeTaxArchive("vukbk.dan", {{"Karar 5", rtfText("vergi vergi")}});
    const QByteArray before = fileBytes(pathOf("vukbk.dan"));
    QWidget* window = openTaxWindowWithList();
    QVERIFY(dialog().isVisible());
    QCOMPARE(dialog().replaceListSection(), QStringLiteral("vergi"));
    QCOMPARE(field("JvDotNetEdit1")->text(), QStringLiteral("3"));

    maintenance::ReplaceListModel& table = dialog().table();
    table.setCell(1, 1, "Kanun");
    table.setCell(1, 2, "Yasa");
    // Row 2 has no find text, so its count cell keeps what it held.
    table.setCell(2, 3, "önceki");
    table.setCell(3, 1, "vergi");
    table.setCell(3, 2, "VERGİ");
    // Last row 3: after the run JvDotNetEdit20 reads 4, the row after it.
    field("JvDotNetEdit21")->setText("3");
    // Unticked in the window before the run; the run leaves it ticked.
    window->findChild<QCheckBox*>(QStringLiteral("CheckBox4"))->setChecked(false);
    // Answers the run's confirming question.
    library_->dialogs.answer = dialogs::UserDialogs::Answer::Yes;
    dialog().runPairs();

    // The run ends asynchronously, so the test waits for JvDotNetEdit20 to change before reading
    // the counts.
    QTRY_COMPARE(field("JvDotNetEdit20")->text(), QStringLiteral("4"));
    QCOMPARE(table.cell(1, 3), QStringLiteral("2"));
    QCOMPARE(table.cell(2, 3), QStringLiteral("önceki"));
    QCOMPARE(table.cell(3, 3), QStringLiteral("3"));
    QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("CheckBox4"))->isChecked());
    // vukbk.dan, which holds only vergi, has been rewritten.
    QVERIFY(fileBytes(pathOf("vukbk.dan")) != before);
}

void ReplaceListRunTest::closedWindowRunsNothing() {
    using browser::testing::rtfText;
    writeTaxArchive("vukmd.dan", {{"Madde 1", rtfText("Kanun")}});
    const QByteArray before = fileBytes(pathOf("vukmd.dan"));
    const QPointer<QWidget> window = openTaxWindowWithList();
    dialog().table().setCell(1, 1, "Kanun");
    program_->shell()->returnToLauncher();
    // The window goes away asynchronously, so the test waits for the QPointer to turn null.
    QTRY_VERIFY(window.isNull());
    // Cleared so that only what the run reports is counted.
    library_->dialogs.messages.clear();
    library_->dialogs.answer = dialogs::UserDialogs::Answer::Yes;
    dialog().runPairs();
    // One message and no question, though Yes is set: the run refuses at once, and the archive and
    // row 1's count cell stay as they were.
    QCOMPARE(library_->dialogs.messages.size(), 1);
    QVERIFY(library_->dialogs.messages[0].contains(QStringLiteral("kapatılmış")));
    QCOMPARE(fileBytes(pathOf("vukmd.dan")), before);
    QVERIFY(dialog().table().cell(1, 3).isEmpty());
}

// The list's window stays above the others, so what its run asks and tells is parented to
// it, the refusal of a run as much as the question and the summary: a box under it would
// leave the program looking frozen.
void ReplaceListRunTest::messagesComeOverTheList() {
    using browser::testing::rtfText;
    writeTaxArchive("vukmd.dan", {{"Madde 1", rtfText("Kanun")}});
    QWidget* window = openTaxWindowWithList();
    dialog().table().setCell(1, 1, "Kanun");
    dialog().table().setCell(1, 2, "Yasa");
    library_->dialogs.answer = dialogs::UserDialogs::Answer::Yes;
    auto* viewer = window->findChild<reading::DocumentViewer*>();
    // A modified document makes the run refuse with a single message, asking nothing.
    viewer->document()->setModified(true);
    // Cleared so that only the two runs' calls are counted.
    dialogs_->parents.clear();
    library_->dialogs.messages.clear();
    dialog().runPairs();
    QCOMPARE(library_->dialogs.messages.size(), 1);
    QVERIFY(library_->dialogs.messages[0].startsWith(u"Belgedeki değişiklikler kaydedilmedi."));

    viewer->document()->setModified(false);
    dialog().runPairs();
    // Row 1 is the only filled row, and JvDotNetEdit20 reads 2 when the run is over.
    QTRY_COMPARE(field("JvDotNetEdit20")->text(), QStringLiteral("2"));
    const QStringList& messages = library_->dialogs.messages;
    // Three messages in all: the refusal, then the second run's question and its summary, each
    // parented to the dialog itself.
    QCOMPARE(messages.size(), 3);
    QVERIFY(messages[1].endsWith(u"Değiştirilsin mi?"));
    QVERIFY(messages[2].startsWith(u"Değiştirme tamamlandı: "));
    QCOMPARE(dialogs_->parents.size(), 3);
    for (const QPointer<QWidget>& parent : dialogs_->parents)
        QCOMPARE(parent.data(), static_cast<QWidget*>(&dialog()));
}

QTEST_MAIN(ReplaceListRunTest)
#include "test_replace_list_run.moc"
