// The program's appearance settings: read at start, offered by "Ayarlar" in the reading
// windows, and given to every window the shell opens.
#include "app/launcher.h"
#include "app/program.h"
#include "app/qt_section_window_factory.h"
#include "app/shell.h"
#include "settings/colour_box.h"
#include "settings/settings_dialog.h"
#include "support/fixture_library.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace pelvano;
using content::Section;

namespace {

// Reads the Base colour of a named child control, which is where the text and list colours show.
QColor base(const QWidget* window, const char* control) {
    return window->findChild<QWidget*>(control)->palette().color(QPalette::Base);
}

QColor background(const QWidget* window) {
    return window->palette().color(QPalette::Window);
}

} // namespace

class SettingsProgramTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savedColoursColourEveryOpenedWindow();
    void ayarlarShowsTheDialogForItsWindow();

private:
    QWidget* openFromLauncher(int button);
    // The dialog belongs to the program; each test gets a new one because init builds a new
    // Program.
    settings::SettingsDialog& dialog() const { return *program_->settingsDialog(); }

    std::unique_ptr<pelvano::testing::FixtureLibrary> library_;
    QTemporaryDir lockFolder_;
    app::QtSectionWindowFactory windows_;
    std::unique_ptr<app::Program> program_;
};

void SettingsProgramTest::init() {
    // A new library for each test, so the settings file written next is the only one the program
    // finds at start.
    library_ = std::make_unique<pelvano::testing::FixtureLibrary>();
    QFile file(library_->folder() + "/ayarvergi.ayr");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Black and a system colour are restored at start like any other colour.
    file.write("[AYARV]\r\neditorbaslikzem=0\r\nkonubaszem=-16777192\r\nVergi3=255\r\n");
    // Closed before start so that the bytes are on disk when the program reads them.
    file.close();
    program_ = std::make_unique<app::Program>(library_->dialogs, windows_);
    // start must return no error value.
    QCOMPARE(program_->start({"pelvano", "--library", library_->folder()}, QString(),
                             lockFolder_.path()),
             std::nullopt);
}

void SettingsProgramTest::cleanup() {
    // The program is reset first because it holds library_->dialogs; destroying the library first
    // would leave it pointing at freed recorders.
    program_.reset();
    library_.reset();
}

QWidget* SettingsProgramTest::openFromLauncher(int button) {
    // Launcher buttons are found by "JvNavPanelButton" followed by their number. After the click,
    // the shell's current section window is returned.
    program_->launcher()
        ->findChild<QPushButton*>(QStringLiteral("JvNavPanelButton%1").arg(button))
        ->click();
    return program_->shell()->sectionWindow();
}

void SettingsProgramTest::savedColoursColourEveryOpenedWindow() {
    QVERIFY(!dialog().isVisible());
    QWidget* tax = openFromLauncher(1);
    // The three file keys show on the tax window as black, the application's tooltip base colour
    // and red.
    QCOMPARE(base(tax, "RichEdit1"), QColor(Qt::black));
    QCOMPARE(base(tax, "ListBox1"), QApplication::palette().color(QPalette::ToolTipBase));
    QCOMPARE(background(tax), QColor(255, 0, 0));
    QCOMPARE(base(tax, "TreeView1"), QColor(251, 233, 215));

    // A colour chosen and not saved holds for the windows opened later.
    auto* box = dialog().findChild<settings::ColourBox*>("ColorBox1");
    // 0xFFFFFF has all three bytes set, so white is the same under either byte order.
    const int white = box->findData(0xFFFFFF);
    box->setCurrentIndex(white);
    emit box->activated(white);
    // Windows opened after the change take the dialog's current colours, not those in the file.
    program_->shell()->switchSection(Section::WorkingFiles);
    QWidget* workingFiles = program_->shell()->sectionWindow();
    QCOMPARE(workingFiles->objectName(), "TForm7");
    QCOMPARE(base(workingFiles, "RichEdit1"), QColor(Qt::white));
    program_->shell()->switchSection(Section::CompanyLaw);
    QCOMPARE(base(program_->shell()->sectionWindow(), "RichEdit1"), QColor(Qt::white));
    QFile file(library_->folder() + "/ayarvergi.ayr");
    QVERIFY(file.open(QIODevice::ReadOnly));
    // 16777215 is 0xFFFFFF in decimal; its absence shows the choice was never written.
    QVERIFY(!file.readAll().contains("16777215"));
}

void SettingsProgramTest::ayarlarShowsTheDialogForItsWindow() {
    QWidget* accountancy = openFromLauncher(4);
    QAction* ayarlar = nullptr;
    for (QAction* action : accountancy->findChild<QMenuBar*>()->actions())
        ayarlar = action->text() == "  Ayarlar   " ? action : ayarlar;
    QVERIFY(ayarlar && ayarlar->isEnabled());
    ayarlar->trigger();
    QVERIFY(dialog().isVisible());
    QCOMPARE(dialog().settingsSection(), "smmm");
    QVERIFY(accountancy->isVisible());

    auto* box = dialog().findChild<settings::ColourBox*>("ColorMusavir3");
    // 0x00FF00 sets only the middle byte, so it is green under either byte order.
    const int lime = box->findData(0x00FF00);
    box->setCurrentIndex(lime);
    emit box->activated(lime);
    // OK colours only the window that asked, then hides the dialog.
    dialog().findChild<QToolButton*>("BitBtn33")->click();
    QCOMPARE(background(accountancy), QColor(0, 255, 0));
    QVERIFY(!dialog().isVisible());
}

QTEST_MAIN(SettingsProgramTest)
#include "test_settings_program.moc"
