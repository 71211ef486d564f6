// Start-up to the launcher on the screen: this program runs itself as a child process that
// starts Pelvano's program objects on a temporary library and reports the launcher's first
// paint; the parent times each child from process start to that report. The baseline child
// shows a plain main window of the launcher's size with a menu, a label and a status text.
//
//   bench_startup [--runs N]
//
// Children use the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "app/launcher.h"
#include "app/program.h"
#include "app/qt_section_window_factory.h"
#include "content/install/install_settings.h"
#include "dialogs/qt_user_dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pelvano;

namespace {

constexpr const char* kChild = "--child";
constexpr const char* kShown = "shown";

// Reports the watched widget's first paint on the standard output and ends the event loop.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget* widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::puts(kShown);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool reported_ = false;
};

int runLauncherChild(int argc, char** argv, const QString& library, const QString& lockFolder) {
    QApplication application(argc, argv);
    dialogs::QtUserDialogs dialogs;
    app::QtSectionWindowFactory windows;
    app::Program program(dialogs, windows);
    if (program.start({QStringLiteral("pelvano"), QStringLiteral("--library"), library}, QString(),
                      lockFolder))
        return 2;
    FirstPaint painted(program.launcher()->centralWidget());
    return QApplication::exec();
}

int runBaselineChild(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(app::Launcher::kClientWidth, app::Launcher::kClientHeight);
    window.menuBar()->addMenu(QStringLiteral("Menü"))->addAction(QStringLiteral("Komut"));
    window.setCentralWidget(new QLabel(QStringLiteral("Pelvano")));
    window.statusBar()->showMessage(QStringLiteral("Durum"));
    FirstPaint painted(window.centralWidget());
    window.show();
    return QApplication::exec();
}

// Milliseconds from process start to the child's report of its first paint; negative when
// the child fails.
double timeChild(const QStringList& arguments, const QString& runtimeFolder) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    while (!child.canReadLine() && child.waitForReadyRead(60000)) {
    }
    const double shownMs = double(timer.nsecsElapsed()) / 1e6;
    const bool shown = child.readLine().trimmed() == kShown;
    if (!shown || !child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    return shownMs;
}

double median(const std::vector<double>& sorted) {
    return sorted[sorted.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && qstrcmp(argv[1], kChild) == 0 && qstrcmp(argv[2], "baseline") == 0)
        return runBaselineChild(argc, argv);
    if (argc >= 5 && qstrcmp(argv[1], kChild) == 0)
        return runLauncherChild(argc, argv, QString::fromLocal8Bit(argv[3]),
                                QString::fromLocal8Bit(argv[4]));

    QCoreApplication application(argc, argv);
    const qsizetype runsOption = application.arguments().indexOf(QStringLiteral("--runs"));
    const int runs = runsOption > 0 ? application.arguments().value(runsOption + 1).toInt() : 15;
    QTemporaryDir library, locks;
    content::InstallSettings::Values settings;
    settings.startPagePassword = settings.taxArchivePassword = settings.sectionArchivePassword =
        QStringLiteral("bench");
    settings.updateBaseAddress = QStringLiteral("http://localhost/");
    settings.bannerText = settings.bannerTextWithPhone = QStringLiteral("Bench Yayıncılık");
    settings.rightsLine = settings.webAddressLine = settings.telephoneLine = settings.bannerText;
    if (runs < 1 || !content::InstallSettings::write(library.path(), settings)) {
        std::fprintf(stderr, "bench_startup: cannot prepare the library\n");
        return 1;
    }
    // Launcher and baseline runs alternate, so that both see the same load of the machine.
    std::vector<double> launcher, baseline;
    for (int run = 0; run < runs; ++run) {
        launcher.push_back(timeChild(
            {QString::fromLatin1(kChild), QStringLiteral("launcher"), library.path(), locks.path()},
            locks.path()));
        baseline.push_back(
            timeChild({QString::fromLatin1(kChild), QStringLiteral("baseline")}, locks.path()));
        if (launcher.back() < 0 || baseline.back() < 0) {
            std::fprintf(stderr, "bench_startup: a child run failed\n");
            return 1;
        }
    }
    std::ranges::sort(launcher);
    std::ranges::sort(baseline);
    std::printf("start to launcher shown: median %.1f ms, best %.1f ms (%d runs)\n",
                median(launcher), launcher.front(), runs);
    std::printf("baseline, plain window shown: median %.1f ms, best %.1f ms\n", median(baseline),
                baseline.front());
    std::printf("ratio launcher / baseline (median): %.2f\n", median(launcher) / median(baseline));
    return 0;
}
