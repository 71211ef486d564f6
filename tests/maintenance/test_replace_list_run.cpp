// The replacement list in the program: "Listeden Değiştir" of a reading window shows the
// dialog for that window's section, and its run changes the section's archives and writes
// each pair's count; once the window has closed, a run changes nothing.
#include "app/launcher.h"
#include "app/program.h"
#include "app/qt_section_window_factory.h"
#include "app/shell.h"
#include "content/password_roles.h"
#include "maintenance/replace_list_dialog.h"
#include "maintenance/replace_list_model.h"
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

#include <memory>

using namespace pelvano;
using content::Section;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ReplaceListRunTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listRunsInTheOpenWindow();
    void closedWindowRunsNothing();

private:
    QWidget* openTaxWindowWithList();
    void writeTaxArchive(const QString& name, const testing::Entries& entries);
    QString pathOf(const QString& name) const { return library_->folder() + u'/' + name; }
    maintenance::ReplaceListDialog& dialog() const { return *program_->replaceListDialog(); }
    QLineEdit* field(const char* name) const { return dialog().findChild<QLineEdit*>(name); }

    std::unique_ptr<testing::FixtureLibrary> library_;
    QTemporaryDir lockFolder_;
    app::QtSectionWindowFactory windows_;
    std::unique_ptr<app::Program> program_;
};

void ReplaceListRunTest::init() {
    library_ = std::make_unique<testing::FixtureLibrary>();
    program_ = std::make_unique<app::Program>(library_->dialogs, windows_);
    QCOMPARE(program_->start({"pelvano", "--library", library_->folder()}, QString(),
                             lockFolder_.path()),
             std::nullopt);
}

void ReplaceListRunTest::cleanup() {
    program_.reset();
    library_.reset();
}

void ReplaceListRunTest::writeTaxArchive(const QString& name, const testing::Entries& entries) {
    library_->writeArchive(name, content::archivePasswordRole(Section::Tax, name), entries);
}

QWidget* ReplaceListRunTest::openTaxWindowWithList() {
    program_->launcher()->findChild<QPushButton*>(QStringLiteral("JvNavPanelButton1"))->click();
    QWidget* window = program_->shell()->sectionWindow();
    window->findChild<QAction*>(QStringLiteral("JvgBitBtn5"))->trigger();
    return window;
}

// Rows 1 and 3 hold pairs, row 2 none: one run over the walk list's archives, the counts of
// rows 1 and 3 into the tax column, the first row after the last, "Sadece Kelime" ticked.
void ReplaceListRunTest::listRunsInTheOpenWindow() {
    using browser::testing::rtfText;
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
    table.setCell(2, 3, "önceki");
    table.setCell(3, 1, "vergi");
    table.setCell(3, 2, "VERGİ");
    field("JvDotNetEdit21")->setText("3");
    window->findChild<QCheckBox*>(QStringLiteral("CheckBox4"))->setChecked(false);
    library_->dialogs.answer = dialogs::UserDialogs::Answer::Yes;
    dialog().JvXPButton5Click();

    QTRY_COMPARE(field("JvDotNetEdit20")->text(), QStringLiteral("4"));
    QCOMPARE(table.cell(1, 3), QStringLiteral("2"));
    QCOMPARE(table.cell(2, 3), QStringLiteral("önceki"));
    QCOMPARE(table.cell(3, 3), QStringLiteral("3"));
    QVERIFY(window->findChild<QCheckBox*>(QStringLiteral("CheckBox4"))->isChecked());
    QVERIFY(fileBytes(pathOf("vukbk.dan")) != before);
}

void ReplaceListRunTest::closedWindowRunsNothing() {
    using browser::testing::rtfText;
    writeTaxArchive("vukmd.dan", {{"Madde 1", rtfText("Kanun")}});
    const QByteArray before = fileBytes(pathOf("vukmd.dan"));
    const QPointer<QWidget> window = openTaxWindowWithList();
    dialog().table().setCell(1, 1, "Kanun");
    program_->shell()->ReturnToLauncher();
    QTRY_VERIFY(window.isNull());
    library_->dialogs.messages.clear();
    library_->dialogs.answer = dialogs::UserDialogs::Answer::Yes;
    dialog().JvXPButton5Click();
    QCOMPARE(library_->dialogs.messages.size(), 1);
    QVERIFY(library_->dialogs.messages[0].contains(QStringLiteral("kapatılmış")));
    QCOMPARE(fileBytes(pathOf("vukmd.dan")), before);
    QVERIFY(dialog().table().cell(1, 3).isEmpty());
}

QTEST_MAIN(ReplaceListRunTest)
#include "test_replace_list_run.moc"
