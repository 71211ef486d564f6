// Every window of the program on small and scaled screens: its frame lies within the screen's
// available area, maximised and restored, and it asks for no more than the screen has. Each
// screen runs in its own process, since the platform and the scale factor are chosen before
// the application starts.
#include "app/launcher.h"
#include "app/program.h"
#include "app/qt_section_window_factory.h"
#include "app/shell.h"
#include "app_fixture.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace pelvano;

namespace {

// One simulated screen. name is the value of PELVANO_TEST_SCREEN that selects it, width and height
// are the offscreen screen's pixels, and scaleFactor is the text given to QT_SCALE_FACTOR.
struct ScreenSetup {
    const char* name;
    int width;
    int height;
    const char* scaleFactor;
};

// With scale factor 2, the 1400 × 900 screen leaves widgets a logical area of 700 × 450.
constexpr ScreenSetup kScreens[] = {
    {"1024x768", 1024, 768, "1"},
    {"1400x900-scale-2", 1400, 900, "2"},
};

constexpr const char* kScreenVariable = "PELVANO_TEST_SCREEN";

// Rectangles are written as "x,y wxh", for example "0,0 1024x768", for failure messages.
QString describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// The frame within the available area, and no minimum size the area cannot hold.
void verifyFits(const QWidget* window, const char* state) {
    const QRect area = window->screen()->availableGeometry();
    const QString where = QStringLiteral("%1 %2: frame %3, screen %4, minimum %5x%6")
                              .arg(window->objectName(), QString::fromLatin1(state),
                                   describe(window->frameGeometry()), describe(area))
                              .arg(window->minimumSizeHint().width())
                              .arg(window->minimumSizeHint().height());
    // The whole frame, decorations included, must lie inside the available area, not just the
    // client area.
    QVERIFY2(area.contains(window->frameGeometry()), qPrintable(where));
    // The minimum size hint is checked as well, so a layout cannot demand more than the screen
    // holds even while the current frame fits.
    QVERIFY2(window->minimumSizeHint().width() <= area.width() &&
                 window->minimumSizeHint().height() <= area.height(),
             qPrintable(where));
}

} // namespace

class WindowFitTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void launcherFits();
    void sectionWindowsFitMaximisedAndRestored_data();
    void sectionWindowsFitMaximisedAndRestored();
    void helpFits();
    void aboutBoxFits();

private:
    QTemporaryDir library_;
    QTemporaryDir lockFolder_;
    app::testing::RecordingDialogs dialogs_;
    app::QtSectionWindowFactory windows_;
    std::unique_ptr<app::Program> program_;
};

void WindowFitTest::initTestCase() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Logs the selected screen's name, its available geometry and its device pixel ratio, so that
    // failures can be told apart between the child runs.
    qInfo("screen %s: available %s at device pixel ratio %g", qgetenv(kScreenVariable).constData(),
          qPrintable(describe(screen->availableGeometry())), screen->devicePixelRatio());
    QProcess tool;
    tool.start(qEnvironmentVariable("PELVANO_DAN"), {QStringLiteral("demo"), library_.path()});
    QVERIFY(tool.waitForFinished(120000));
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
}

void WindowFitTest::init() {
    // A new program for each test, destroyed in cleanup, so every test begins at the launcher with
    // the lock free.
    program_ = std::make_unique<app::Program>(dialogs_, windows_);
    QCOMPARE(
        program_->start({QStringLiteral("pelvano"), QStringLiteral("--library"), library_.path()},
                        QString(), lockFolder_.path()),
        std::nullopt);
}

void WindowFitTest::cleanup() {
    program_.reset();
}

void WindowFitTest::launcherFits() {
    app::Launcher* launcher = program_->launcher();
    // Geometry is read only after the window is exposed, when the platform has placed it.
    QVERIFY(QTest::qWaitForWindowExposed(launcher));
    verifyFits(launcher, "shown");
}

void WindowFitTest::sectionWindowsFitMaximisedAndRestored_data() {
    QTest::addColumn<int>("button");
    // Each row tag is the object name of the window that the launcher button opens. The test
    // compares the opened window with the tag.
    QTest::newRow("TForm1") << 1;
    QTest::newRow("TForm4") << 2;
    QTest::newRow("TForm3") << 3;
    QTest::newRow("TForm9") << 4;
    QTest::newRow("TForm7") << 5;
}

void WindowFitTest::sectionWindowsFitMaximisedAndRestored() {
    QFETCH(int, button);
    program_->launcher()
        ->findChild<QPushButton*>(QStringLiteral("JvNavPanelButton%1").arg(button))
        ->click();
    QWidget* window = program_->shell()->sectionWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Section windows are expected to open maximised. QTRY polls, because the state may settle
    // only after exposure.
    QTRY_VERIFY(window->isMaximized());
    verifyFits(window, "maximised");
    // A failed QVERIFY2 inside verifyFits returns only from the helper, so this check stops the
    // test before the restored case runs.
    if (QTest::currentTestFailed())
        return;

    window->showNormal();
    QTRY_VERIFY(!window->isMaximized());
    // Gives the restored geometry 50 ms of event processing before it is measured.
    QTest::qWait(50);
    verifyFits(window, "restored");
    QVERIFY(dialogs_.messages.isEmpty());
}

void WindowFitTest::helpFits() {
    program_->shell()->openHelp();
    QWidget* help = nullptr;
    // The help window is found by object name among the top-level widgets; the last match wins.
    for (QWidget* window : QApplication::topLevelWidgets())
        help = window->objectName() == QStringLiteral("HelpWindow") ? window : help;
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    verifyFits(help, "shown");
    QVERIFY(dialogs_.messages.isEmpty());
}

void WindowFitTest::aboutBoxFits() {
    QWidget* about = nullptr;
    // The about box is modal, so it is measured from a timer that fires inside its loop and then
    // closed so that showAbout returns. If no modal widget is active, about stays null and the
    // check below fails.
    QTimer::singleShot(0, program_->launcher(), [&about] {
        about = QApplication::activeModalWidget();
        if (!about)
            return;
        if (QTest::qWaitForWindowExposed(about))
            verifyFits(about, "shown");
        about->close();
    });
    program_->shell()->showAbout();
    QVERIFY(about);
    QCOMPARE(about->objectName(), QStringLiteral("TAboutBox"));
}

namespace {

// Runs this program once per screen and fails when any run fails.
int runOnEveryScreen(char** argv) {
    int failed = 0;
    for (const ScreenSetup& screen : kScreens) {
        // Output is flushed before fork, so that buffered text is not written twice by the parent
        // and the child.
        std::fflush(nullptr);
        const pid_t child = fork();
        // The child sets the screen variable and re-runs this same executable with the same
        // arguments, so its main takes the single-screen path. _Exit(127) is reached only if execv
        // fails.
        if (child == 0) {
            setenv(kScreenVariable, screen.name, 1);
            execv("/proc/self/exe", argv);
            std::_Exit(127);
        }
        int status = 0;
        // A failed fork, a failed wait, an abnormal end or a non-zero exit each count that screen
        // as failed.
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "window fit on screen %s failed\n", screen.name);
            ++failed;
        }
    }
    // The exit code is 1 however many screens failed.
    return failed == 0 ? 0 : 1;
}

// Returns null when the variable is unset or names no entry, which makes main run as the parent
// that forks one child per screen.
const ScreenSetup* chosenScreen() {
    const QByteArray name = qgetenv(kScreenVariable);
    for (const ScreenSetup& screen : kScreens) {
        if (name == screen.name)
            return &screen;
    }
    return nullptr;
}

// The offscreen platform's one screen, written where the platform reads it at start-up.
std::string writeScreenConfiguration(const ScreenSetup& screen, const QString& folder) {
    // Returns an empty string if the file cannot be opened, and main then exits with 2. The file's
    // dpr is 1, so any scaling comes from QT_SCALE_FACTOR.
    const QString path = folder + QStringLiteral("/screen.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral(R"({"screens": [{"name": "fit", "x": 0, "y": 0, "width": %1, )"
                              R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, )"
                              R"("dpr": 1}]})")
                   .arg(screen.width)
                   .arg(screen.height)
                   .toUtf8());
    return path.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    const ScreenSetup* screen = chosenScreen();
    if (screen == nullptr)
        return runOnEveryScreen(argv);
    // The temporary folder lives until main returns, so the configuration file exists for the
    // whole run.
    QTemporaryDir configuration;
    const std::string path = writeScreenConfiguration(*screen, configuration.path());
    if (path.empty())
        return 2;
    // Both variables must be set before QApplication is built, because the platform and the scale
    // factor are read when it starts.
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1);
    setenv("QT_SCALE_FACTOR", screen->scaleFactor, 1);
    QApplication application(argc, argv);
    WindowFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_fit.moc"
