// The commands that lead back to the launcher, used as a user uses them: a real run of the
// program on a private X server with a window manager, driven through the keyboard and the
// mouse. Afterwards the launcher is on the screen and the program still answers: it opens
// a section again.
#include <QApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kWaitMs = 20000;
constexpr const char* kLauncherTitle = "Nivora Pelvano Programı - Ana Menü";
constexpr const char* kTaxTitle = "Nivora Pelvano - Vergi Mevzuatı";
constexpr const char* kWorkingFilesTitle = "Nivora Pelvano - Çalışma Dosyaları";

// A window-name pattern for xdotool that matches the title and nothing else; the titles hold
// no pattern characters.
QString exactly(const QString& title) {
    return QLatin1Char('^') + title + QLatin1Char('$');
}

// How a user opens the section and how they then go back.
enum class Way { MenuBarClose, TreeNode, WorkingFilesMenu };

// What a failure message needs: whether the program still runs, how it ended, what it said.
QString howItStands(QProcess& program) {
    const QString state =
        program.state() == QProcess::Running
            ? QStringLiteral("running")
            : QStringLiteral("ended (%1, exit code %2)")
                  .arg(program.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                                   : QStringLiteral("normally"))
                  .arg(program.exitCode());
    return QStringLiteral("program %1; its standard error: %2")
        .arg(state, QString::fromLocal8Bit(program.readAllStandardError()));
}

} // namespace

Q_DECLARE_METATYPE(Way)

class ReturnToLauncherTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void commandBringsTheLauncherBack_data();
    void commandBringsTheLauncherBack();

private:
    QString xdotool(const QStringList& arguments) const;
    // The program's visible top-level window whose title holds `title`, once there is one.
    QString visibleWindow(const QProcess& program, const QString& title) const;
    bool isOnScreen(const QProcess& program, const QString& title) const;
    void focus(const QString& window) const;
    void keys(const QStringList& names) const;
    void typeText(const QString& text) const;
    // Clicks at (x, y) of the window's inside.
    void click(const QString& window, int x, int y) const;
    // Presses the launcher's focused button after `tabs` presses of Tab.
    void openFromLauncher(const QProcess& program, int tabs) const;

    QTemporaryDir library_;
    QTemporaryDir runtime_;
    QProcess xServer_;
    QProcess windowManager_;
    QString display_;
    QString xdotool_;
};

void ReturnToLauncherTest::initTestCase() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || openbox.isEmpty() || xdotool_.isEmpty())
        QSKIP("Xvfb, openbox and xdotool are needed (scripts/setup installs them)");
    QProcess demo;
    demo.start(qEnvironmentVariable("PELVANO_DAN"), {QStringLiteral("demo"), library_.path()});
    QVERIFY(demo.waitForFinished(kWaitMs));
    QCOMPARE(demo.exitCode(), 0);
    QVERIFY(QFile::setPermissions(
        runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    xServer_.start(xvfb,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1024x768x24")});
    QVERIFY(xServer_.waitForStarted(kWaitMs));
    QVERIFY(QTest::qWaitFor([this] { return xServer_.canReadLine(); }, kWaitMs));
    display_ = QLatin1Char(':') + QString::fromLatin1(xServer_.readLine()).trimmed();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    windowManager_.setProcessEnvironment(environment);
    windowManager_.start(openbox, {});
    QVERIFY(windowManager_.waitForStarted(kWaitMs));
    // The window manager is up once its own window, of class "Openbox", is there.
    QVERIFY(QTest::qWaitFor(
        [this] {
            return !xdotool({QStringLiteral("search"), QStringLiteral("--class"),
                             QStringLiteral("Openbox")})
                        .isEmpty();
        },
        kWaitMs));
}

void ReturnToLauncherTest::cleanupTestCase() {
    windowManager_.terminate();
    windowManager_.waitForFinished(kWaitMs);
    xServer_.terminate();
    xServer_.waitForFinished(kWaitMs);
}

QString ReturnToLauncherTest::xdotool(const QStringList& arguments) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(environment);
    process.start(xdotool_, arguments);
    process.waitForFinished(kWaitMs);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString ReturnToLauncherTest::visibleWindow(const QProcess& program, const QString& title) const {
    QString window;
    // An empty answer after the wait tells the caller the window never came.
    (void)QTest::qWaitFor(
        [&] {
            window = xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                              QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                              QString::number(program.processId()), QStringLiteral("--name"),
                              exactly(title)});
            return !window.isEmpty() || program.state() != QProcess::Running;
        },
        kWaitMs);
    return window.section(QLatin1Char('\n'), 0, 0);
}

bool ReturnToLauncherTest::isOnScreen(const QProcess& program, const QString& title) const {
    return !xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                     QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(program.processId()), QStringLiteral("--name"),
                     exactly(title)})
                .isEmpty();
}

void ReturnToLauncherTest::focus(const QString& window) const {
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
}

void ReturnToLauncherTest::keys(const QStringList& names) const {
    for (const QString& name : names) {
        xdotool({QStringLiteral("key"), name});
        // A menu opens or a tree expands between two keys.
        QTest::qWait(300);
    }
}

void ReturnToLauncherTest::typeText(const QString& text) const {
    xdotool({QStringLiteral("type"), text});
}

void ReturnToLauncherTest::click(const QString& window, int x, int y) const {
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
             QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(300);
}

void ReturnToLauncherTest::openFromLauncher(const QProcess& program, int tabs) const {
    const QString launcher = visibleWindow(program, QString::fromUtf8(kLauncherTitle));
    QVERIFY(!launcher.isEmpty());
    focus(launcher);
    // At start the first navigation button has the focus; Tab walks down the others.
    for (int i = 0; i < tabs; ++i)
        keys({QStringLiteral("Tab")});
    keys({QStringLiteral("Return")});
}

void ReturnToLauncherTest::commandBringsTheLauncherBack_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("sectionTitle");
    QTest::newRow("Kapat in the menu bar")
        << Way::MenuBarClose << 0 << QString::fromUtf8(kTaxTitle);
    QTest::newRow("Ana Menü in the tree") << Way::TreeNode << 0 << QString::fromUtf8(kTaxTitle);
    QTest::newRow("Ana Menü'ye Dön")
        << Way::WorkingFilesMenu << 4 << QString::fromUtf8(kWorkingFilesTitle);
}

void ReturnToLauncherTest::commandBringsTheLauncherBack() {
    QFETCH(Way, way);
    QFETCH(int, tabs);
    QFETCH(QString, sectionTitle);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PELVANO_LIBRARY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display_);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PELVANO_BINARY), {QStringLiteral("--library"), library_.path()});
    QVERIFY(program.waitForStarted(kWaitMs));
    const auto stop = qScopeGuard([&] {
        program.kill();
        program.waitForFinished(kWaitMs);
    });

    openFromLauncher(program, tabs);
    const QString section = visibleWindow(program, sectionTitle);
    QVERIFY2(!section.isEmpty(), qPrintable(howItStands(program)));
    focus(section);
    switch (way) {
    case Way::MenuBarClose:
        // Alt+T opens the first menu; Left wraps round to the bar's last command, "Kapat".
        keys({QStringLiteral("alt+t"), QStringLiteral("Left"), QStringLiteral("Return")});
        break;
    case Way::TreeNode:
        // Keyboard search in the tree: "an" finds "Ana Menü Seçenekleri", Right opens it and
        // a fresh "a" goes on to its first child starting so, "Ana Menü".
        click(section, 100, 600);
        typeText(QStringLiteral("an"));
        keys({QStringLiteral("Right")});
        QTest::qWait(QApplication::keyboardInputInterval() + 200);
        typeText(QStringLiteral("a"));
        break;
    case Way::WorkingFilesMenu:
        // "Ana Menü'ye Dön" is the first item of the first menu.
        click(section, 30, 8);
        keys({QStringLiteral("Down"), QStringLiteral("Return")});
        break;
    }

    QVERIFY2(!visibleWindow(program, QString::fromUtf8(kLauncherTitle)).isEmpty(),
             qPrintable(howItStands(program)));
    QVERIFY2(program.state() == QProcess::Running, qPrintable(howItStands(program)));
    QTRY_VERIFY_WITH_TIMEOUT(!isOnScreen(program, sectionTitle), kWaitMs);
    // Still alive and answering: the launcher's button, which keeps the focus, opens the
    // section once more.
    openFromLauncher(program, 0);
    QVERIFY2(!visibleWindow(program, sectionTitle).isEmpty(), qPrintable(howItStands(program)));
    QVERIFY2(program.state() == QProcess::Running, qPrintable(howItStands(program)));
}

QTEST_MAIN(ReturnToLauncherTest)
#include "test_return_to_launcher.moc"
