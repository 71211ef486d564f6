// Two real runs of the program against one program folder, sharing a private runtime
// folder. The second run's message box is shown on a private X server so that the test
// can see it, check it belongs to the second run and close it with the keyboard; the
// message text is read from the standard error stream, where the program repeats it.
#include "app/single_instance.h"
#include "app_fixture.h"
#include "content/install/install_settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

using namespace pelvano;

namespace {

constexpr int kWaitMs = 20000;

QString run(const QString& program, const QStringList& arguments, const QString& display) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(kWaitMs);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

class SingleInstanceProcessTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void secondRunShowsTheMessageAndEnds();
    void lockOfAKilledRunIsTakenOver();

private:
    // Starts the program on the library; "offscreen" or "xcb" on the private X server.
    bool startPelvano(QProcess& process, const QString& platform);
    QString lockPath() const {
        return runtime_.filePath(QString::fromLatin1(app::SingleInstance::kLockName));
    }
    bool lockHeldBy(const QProcess& process) const;
    // The visible X windows of a process, one identifier a line, once there is one.
    QString visibleWindowOf(const QProcess& process) const;

    QTemporaryDir library_;
    QTemporaryDir runtime_;
    QProcess xServer_;
    QString display_;
    QString xdotool_;
};

void SingleInstanceProcessTest::initTestCase() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool_.isEmpty())
        QSKIP("Xvfb and xdotool are needed (scripts/setup installs them)");
    QVERIFY(content::InstallSettings::write(library_.path(), app::testing::fixtureSettings()));
    QVERIFY(QFile::setPermissions(
        runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    xServer_.start(xvfb,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1024x768x24")});
    QVERIFY(xServer_.waitForStarted(kWaitMs));
    QVERIFY(QTest::qWaitFor([this] { return xServer_.canReadLine(); }, kWaitMs));
    display_ = QLatin1Char(':') + QString::fromLatin1(xServer_.readLine()).trimmed();
}

void SingleInstanceProcessTest::cleanupTestCase() {
    xServer_.terminate();
    xServer_.waitForFinished(kWaitMs);
}

bool SingleInstanceProcessTest::startPelvano(QProcess& process, const QString& platform) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PELVANO_LIBRARY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PELVANO_BINARY), {QStringLiteral("--library"), library_.path()});
    return process.waitForStarted(kWaitMs);
}

// The kernel's table of locks names the holder of an flock and the file's inode; looking
// there never takes the lock from the program starting beside the test.
bool SingleInstanceProcessTest::lockHeldBy(const QProcess& process) const {
    struct stat lock {};
    if (::stat(QFile::encodeName(lockPath()).constData(), &lock) != 0)
        return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray holder = QByteArray::number(process.processId());
    const QByteArray inode = ':' + QByteArray::number(quint64(lock.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields[1] == "FLOCK" && fields[4] == holder &&
            fields[5].endsWith(inode))
            return true;
    }
    return false;
}

QString SingleInstanceProcessTest::visibleWindowOf(const QProcess& process) const {
    return run(xdotool_,
               {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--pid"), QString::number(process.processId())},
               display_);
}

void SingleInstanceProcessTest::secondRunShowsTheMessageAndEnds() {
    QProcess first;
    QVERIFY(startPelvano(first, QStringLiteral("xcb")));
    QVERIFY(QTest::qWaitFor([&] { return lockHeldBy(first); }, kWaitMs));
    const QString launcher = visibleWindowOf(first);
    QCOMPARE(run(xdotool_, {QStringLiteral("getwindowname"), launcher}, display_),
             QStringLiteral("Nivora Pelvano Programı - Ana Menü"));

    QProcess second;
    QVERIFY(startPelvano(second, QStringLiteral("xcb")));
    QByteArray told;
    QVERIFY(QTest::qWaitFor(
        [&] { return (told += second.readAllStandardError()).contains("Program zaten açık."); },
        kWaitMs));

    // The second run's only window on the screen is the message box titled "Pelvano".
    const QString message = visibleWindowOf(second);
    QVERIFY2(!message.contains(QLatin1Char('\n')), qPrintable(message));
    QCOMPARE(run(xdotool_, {QStringLiteral("getwindowname"), message}, display_),
             QStringLiteral("Pelvano"));
    run(xdotool_, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), message}, display_);
    run(xdotool_, {QStringLiteral("key"), QStringLiteral("Return")}, display_);

    QVERIFY(second.waitForFinished(kWaitMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(lockHeldBy(first));
    first.terminate();
    QVERIFY(first.waitForFinished(kWaitMs));
}

void SingleInstanceProcessTest::lockOfAKilledRunIsTakenOver() {
    QProcess crashed;
    QVERIFY(startPelvano(crashed, QStringLiteral("offscreen")));
    QVERIFY(QTest::qWaitFor([&] { return lockHeldBy(crashed); }, kWaitMs));
    crashed.kill();
    QVERIFY(crashed.waitForFinished(kWaitMs));
    QVERIFY(QFile::exists(lockPath()));
    // Nor does a lock file the killed run had not yet written anything into.
    QVERIFY(QFile::resize(lockPath(), 0));

    QProcess next;
    QVERIFY(startPelvano(next, QStringLiteral("offscreen")));
    QVERIFY(QTest::qWaitFor([&] { return lockHeldBy(next); }, kWaitMs));
    QCOMPARE(next.state(), QProcess::Running);
    QVERIFY(!next.readAllStandardError().contains("Program zaten açık."));
    next.terminate();
    QVERIFY(next.waitForFinished(kWaitMs));
}

QTEST_GUILESS_MAIN(SingleInstanceProcessTest)
#include "test_single_instance.moc"
