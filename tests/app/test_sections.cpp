// The shell with the program's own section windows on the demo library.
#include "app/about_box.h"
#include "app/launcher.h"
#include "app/program.h"
#include "app/qt_section_window_factory.h"
#include "app/shell.h"
#include "app_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pelvano;
using app::testing::visibleWindows;

namespace {

// The command `item` of the menu-bar entry `menu` of a window; with an empty item, the
// menu-bar command itself.
QAction* menuCommand(QWidget* window, const QString& menu, const QString& item = {}) {
    // With no window or no menu bar, the loop runs over an empty list and the function returns
    // null. Callers check the result with QVERIFY before they trigger it.
    const QMenuBar* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    // Top-level entries are matched on their exact text. Entries such as "  Kapat   " keep their
    // padding spaces, so callers must pass those spaces too.
    for (QAction* entry : bar ? bar->actions() : QList<QAction*>{}) {
        if (entry->text() != menu)
            continue;
        if (item.isEmpty())
            return entry;
        // An entry that has no submenu gives an empty list here. An item lookup on it then falls
        // through to any later entry with the same text, and finally to null.
        for (QAction* action : entry->menu() ? entry->menu()->actions() : QList<QAction*>{}) {
            if (action->text() == item)
                return action;
        }
    }
    return nullptr;
}

} // namespace

// Uses the program's real section windows from QtSectionWindowFactory rather than fakes. Every
// test starts a fresh Program on one demo library, which is built once per run.
class SectionsTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void switchesAndClosesKeepOneWindow();
    void helpAndAboutFromASectionWindow();
    void exitFromTheTaxCategoryMenuEndsTheProgram();

private:
    QWidget* openFromLauncher(int button);
    QWidget* sectionWindow() const { return program_->shell()->sectionWindow(); }

    QTemporaryDir library_;
    // The lock location passed to start. Because cleanup destroys the program, each init's start
    // on the same folder is expected to succeed again.
    QTemporaryDir lockFolder_;
    app::testing::RecordingDialogs dialogs_;
    app::QtSectionWindowFactory windows_;
    std::unique_ptr<app::Program> program_;
};

void SectionsTest::initTestCase() {
    // An external tool, named by PELVANO_DAN, is run with "demo" and the target folder to build
    // the library. It gets up to two minutes, and a non-zero exit fails the whole case with the
    // tool's error output.
    QProcess tool;
    tool.start(qEnvironmentVariable("PELVANO_DAN"), {QStringLiteral("demo"), library_.path()});
    QVERIFY(tool.waitForFinished(120000));
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
}

void SectionsTest::init() {
    dialogs_.messages.clear();
    // start gives std::nullopt when the program goes on running. A value would be an exit code.
    program_ = std::make_unique<app::Program>(dialogs_, windows_);
    QCOMPARE(
        program_->start({QStringLiteral("pelvano"), QStringLiteral("--library"), library_.path()},
                        QString(), lockFolder_.path()),
        std::nullopt);
}

void SectionsTest::cleanup() {
    program_.reset();
}

QWidget* SectionsTest::openFromLauncher(int button) {
    // Launcher buttons are found by object name, "JvNavPanelButton" plus the number. sectionWindow
    // is read straight after the click, so the section must open within the click.
    program_->launcher()
        ->findChild<QPushButton*>(QStringLiteral("JvNavPanelButton%1").arg(button))
        ->click();
    return sectionWindow();
}

void SectionsTest::switchesAndClosesKeepOneWindow() {
    // Held in a QPointer so that the test can see the tax window deleted once another section
    // replaces it.
    QPointer<QWidget> tax = openFromLauncher(1);
    // Only the tax window is visible, so the launcher is hidden while a section window is open.
    QCOMPARE(visibleWindows(), QStringList{"TForm1"});

    QAction* toCompanyLaw = menuCommand(tax, "Diğer Bölümler", "Şirketler Hukuku");
    QVERIFY(toCompanyLaw);
    toCompanyLaw->trigger();
    // Switching replaces the window rather than adding one: only the company-law window remains
    // visible.
    QCOMPARE(visibleWindows(), QStringList{"TForm3"});
    // The old window may go only when the event loop runs, so the test waits for the pointer to
    // clear instead of checking it at once.
    QVERIFY(QTest::qWaitFor([&tax] { return tax.isNull(); }));

    QAction* toWorkingFiles = menuCommand(sectionWindow(), "Diğer Bölümler", "Çalışma Dosyaları");
    QVERIFY(toWorkingFiles);
    toWorkingFiles->trigger();
    QCOMPARE(visibleWindows(), QStringList{"TForm7"});

    // Closing a section window through its frame brings the launcher, TForm2, back.
    sectionWindow()->close();
    QCOMPARE(visibleWindows(), QStringList{"TForm2"});

    QWidget* accountancy = openFromLauncher(4);
    // The item is left empty, so the menu-bar command itself is returned; here it acts directly,
    // without a submenu.
    QAction* close = menuCommand(accountancy, "  Kapat   ");
    QVERIFY(close);
    close->trigger();
    QCOMPARE(visibleWindows(), QStringList{"TForm2"});
    // None of the switches or closes produced a message through the recording dialogs.
    QVERIFY(dialogs_.messages.isEmpty());
}

void SectionsTest::helpAndAboutFromASectionWindow() {
    QWidget* accountancy = openFromLauncher(4);
    QAction* help = menuCommand(accountancy, "  Yardım   ");
    QVERIFY(help && help->menu());
    QAction* showHelp = nullptr;
    QAction* showAbout = nullptr;
    for (QAction* action : help->menu()->actions()) {
        showHelp = action->text() == QStringLiteral("Yardım") ? action : showHelp;
        showAbout = action->text() == QStringLiteral("Hakkında") ? action : showAbout;
    }
    QVERIFY(showHelp && showAbout);

    showHelp->trigger();
    QVERIFY(dialogs_.messages.isEmpty());
    // Help opens a HelpWindow beside the section window; the section window is not replaced.
    QCOMPARE(visibleWindows(), QStringList({"HelpWindow", "TForm9"}));

    QWidget* modal = nullptr;
    // The about box is modal, so trigger does not return while it is open. The zero-delay timer
    // fires inside that modal loop, records the active modal widget and closes it, which lets
    // trigger return.
    QTimer::singleShot(0, accountancy, [&modal] {
        modal = QApplication::activeModalWidget();
        if (modal)
            modal->close();
    });
    showAbout->trigger();
    // If no modal widget was open when the timer fired, modal stays null and the test fails here.
    QVERIFY(modal);
    QCOMPARE(modal->objectName(), QStringLiteral("TAboutBox"));
}

void SectionsTest::exitFromTheTaxCategoryMenuEndsTheProgram() {
    QWidget* tax = openFromLauncher(1);
    QAction* exit = nullptr;
    // The exit action is searched among all of the window's QAction children, whatever menu holds
    // it; the last match is kept.
    for (QAction* action : tax->findChildren<QAction*>())
        exit = action->text() == QStringLiteral("Çıkış") ? action : exit;
    QVERIFY(exit);
    // Triggered only once exec is running, so that the program's quit ends this event loop. The
    // ten-second timer exits with 99, so a quit that never comes fails the compare instead of
    // hanging.
    QTimer::singleShot(0, exit, &QAction::trigger);
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    // Once the program has ended, no window is left visible.
    QCOMPARE(visibleWindows(), QStringList());
}

QTEST_MAIN(SectionsTest)
#include "test_sections.moc"
