/*
 * Checks how Program::start behaves before and at the launcher, using fake section windows and
 * dialogs that record every message. Before each test the install settings are written again into
 * one library folder. start returns std::nullopt when the program goes on running, and an exit
 * code when it must end: 1 when the settings are missing, 0 when a second run finds the lock in
 * the shared lock folder already taken. A successful start shows only the launcher, TForm2, and
 * leaves a "pelvano" file in the lock folder.
 */
#include "app/launcher.h"
#include "app/program.h"
#include "app_fixture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace pelvano;
using app::testing::visibleWindows;

namespace {

QStringList libraryArguments(const QString& folder) {
    return {QStringLiteral("pelvano"), QStringLiteral("--library"), folder};
}

} // namespace

class StartupTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void startsOnTheLauncher();
    void missingSettingsEndWithAMessage();
    void secondRunEndsBeforeAnyWindow();
    void lockThatCannotBeMadeDoesNotStopTheProgram();

private:
    QTemporaryDir library_;
    QTemporaryDir lockFolder_;
    app::testing::RecordingDialogs dialogs_;
    app::testing::FakeWindowFactory windows_;
};

void StartupTest::init() {
    QVERIFY(content::InstallSettings::write(library_.path(), app::testing::fixtureSettings()));
    dialogs_.messages.clear();
    // The recording dialogs live across tests, so both lists are emptied here; otherwise a message
    // from an earlier test would break the isEmpty and equality checks.
    dialogs_.windowsAtMessage.clear();
}

void StartupTest::startsOnTheLauncher() {
    app::Program program(dialogs_, windows_);
    QCOMPARE(program.start(libraryArguments(library_.path()), QString(), lockFolder_.path()),
             std::nullopt);
    QVERIFY(dialogs_.messages.isEmpty());
    QCOMPARE(visibleWindows(), QStringList{"TForm2"});
    QVERIFY(QFile::exists(lockFolder_.filePath(QStringLiteral("pelvano"))));
}

void StartupTest::missingSettingsEndWithAMessage() {
    QTemporaryDir empty;
    app::Program program(dialogs_, windows_);
    // An empty folder has no settings, so start ends with code 1 after one message naming
    // pelvano.ini, and without showing any window.
    QCOMPARE(program.start(libraryArguments(empty.path()), QString(), lockFolder_.path()), 1);
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messages.first().contains(QStringLiteral("pelvano.ini")),
             qPrintable(dialogs_.messages.first()));
    QCOMPARE(visibleWindows(), QStringList());
}

void StartupTest::secondRunEndsBeforeAnyWindow() {
    app::Program first(dialogs_, windows_);
    QCOMPARE(first.start(libraryArguments(library_.path()), QString(), lockFolder_.path()),
             std::nullopt);
    app::Program second(dialogs_, windows_);
    // The first program in this test still holds the lock in the same folder, so the second start
    // ends with code 0.
    QCOMPARE(second.start(libraryArguments(library_.path()), QString(), lockFolder_.path()), 0);
    QCOMPARE(dialogs_.messages, QStringList{"Program zaten açık."});
    // At the moment the message was shown, only the first program's launcher was visible, so the
    // second run had built no window of its own beforehand.
    QCOMPARE(dialogs_.windowsAtMessage.first(), QStringList{"TForm2"});
    QVERIFY(second.launcher() == nullptr || second.launcher()->isHidden());
    QCOMPARE(second.shell(), nullptr);
}

void StartupTest::lockThatCannotBeMadeDoesNotStopTheProgram() {
    app::Program program(dialogs_, windows_);
    // A folder that does not exist. start must still run on (nullopt) with no message and show the
    // launcher.
    const QString noFolder = lockFolder_.filePath(QStringLiteral("missing/deeper"));
    QCOMPARE(program.start(libraryArguments(library_.path()), QString(), noFolder), std::nullopt);
    QVERIFY(dialogs_.messages.isEmpty());
    QCOMPARE(visibleWindows(), QStringList{"TForm2"});
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
