#include "update_fixture.h"

#include "tools/tool_process.h"
#include "update/core/archive_signature.h"
#include "update/core/update_log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace pelvano;
using testing::fileBytes;

namespace {

const QString kTax = QStringLiteral("vukmd.dan");
const QString kCompany = QStringLiteral("as.dan");

} // namespace

class UpdateCommandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exitStatuses();
    void terminationStopsCleanly();
    void logThatIsNoRegularFile_data();
    void logThatIsNoRegularFile();
    void killsLeaveTheLogWhole();
    void keysMadeAndArchivesSignedByTheTool();

private:
    ToolRun update(const testing::UpdateFixture& fixture, const QStringList& options = {});

    std::unique_ptr<testing::TestUpdateServer> server_;
};

void UpdateCommandTest::initTestCase() {
    server_ = std::make_unique<testing::TestUpdateServer>();
    QVERIFY(server_->start());
}

ToolRun UpdateCommandTest::update(const testing::UpdateFixture& fixture,
                                  const QStringList& options) {
    return runTool({.arguments = QStringList{QStringLiteral("--library"), fixture.folder(),
                                             QStringLiteral("update")} +
                                 options});
}

void UpdateCommandTest::exitStatuses() {
    testing::UpdateFixture fixture(*server_);
    fixture.writeEqualLibrary();
    ToolRun run = update(fixture);
    QVERIFY2(run.exitCode == 0, run.standardOutput.left(2000) + run.standardError);
    QVERIFY(run.standardOutput.startsWith("Yenileme Tamamlandı\n"));

    fixture.writeServed(kTax, {{QStringLiteral("Belge"), "yeni ve uzun metin"},
                               {QStringLiteral("Ek"), "ek belge"}});
    const QByteArray localTax = fileBytes(QDir(fixture.folder()).filePath(kTax));
    run = update(fixture, {QStringLiteral("--check")});
    QCOMPARE(run.exitCode, 3);
    QVERIFY(run.standardOutput.contains("vukmd.dan"));
    QCOMPARE(fileBytes(QDir(fixture.folder()).filePath(kTax)), localTax);

    fixture.writeServed(kCompany, {{QStringLiteral("Belge"), "değişen şirket belgesi"}});
    fixture.server.setFaults({{kCompany, QStringLiteral("404")}});
    run = update(fixture, {QStringLiteral("--timeout"), QStringLiteral("5")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.standardOutput.contains("as.dan (yerel"));
    QVERIFY(run.standardOutput.contains("404"));
    QVERIFY(run.standardOutput.contains("    Eklenen: Ek\n"));
    QCOMPARE(fileBytes(QDir(fixture.folder()).filePath(kTax)),
             fileBytes(QDir(fixture.server.root()).filePath(kTax)));

    for (const QStringList& wrong :
         {QStringList{QStringLiteral("--timeout"), QStringLiteral("x")},
          QStringList{QStringLiteral("--timeout")}, QStringList{QStringLiteral("--bogus")}}) {
        run = update(fixture, wrong);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!run.standardError.isEmpty());
    }
}

void UpdateCommandTest::terminationStopsCleanly() {
    testing::UpdateFixture fixture(*server_);
    fixture.writeLocal(kCompany, {{QStringLiteral("Belge"), "eski"}});
    fixture.writeServed(kCompany, {{QStringLiteral("Belge"), "yeni ve daha uzun bir metin"}});
    fixture.server.setFaults(
        {{kCompany, QJsonObject{{QStringLiteral("fault"), QStringLiteral("slow")},
                                {QStringLiteral("delay"), 30}}}});
    const QMap<QString, QByteArray> before = fixture.localFiles();
    QProcess tool;
    tool.start(qEnvironmentVariable("PELVANO_DAN"),
               {QStringLiteral("--library"), fixture.folder(), QStringLiteral("update")});
    QVERIFY(tool.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        fixture.server.requests().contains(QStringLiteral("GET /guncelleme/as.dan")), 60000);
    ::kill(pid_t(tool.processId()), SIGTERM);
    QVERIFY(tool.waitForFinished(10000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardOutput().contains("durduruldu"));
    QCOMPARE(fixture.localFiles(), before);
}

void UpdateCommandTest::logThatIsNoRegularFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("directory") << "directory";
}

// The run ends, reports as usual and leaves the thing in the log's place as it was, saying why
// nothing was logged.
void UpdateCommandTest::logThatIsNoRegularFile() {
    QFETCH(QString, kind);
    testing::UpdateFixture fixture(*server_);
    fixture.writeEqualLibrary();
    const QString log = QDir(fixture.folder()).filePath(QStringLiteral("guncelleme.log"));
    const QByteArray path = QFile::encodeName(log);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    else if (kind == QLatin1String("zero"))
        QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
    else
        QVERIFY(QDir().mkdir(log));
    struct stat before {};
    QCOMPARE(::lstat(path.constData(), &before), 0);

    QProcess tool;
    tool.start(qEnvironmentVariable("PELVANO_DAN"),
               {QStringLiteral("--library"), fixture.folder(), QStringLiteral("update")});
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished();
        QFAIL("the update did not end");
    }
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY(tool.readAllStandardOutput().startsWith("Yenileme Tamamlandı\n"));
    QVERIFY(tool.readAllStandardError().contains("guncelleme.log"));
    struct stat after {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
}

// Kills at random points of runs (the log near its cap, so its write takes a while) leave the
// log whole; the next run removes what the killed ones left.
void UpdateCommandTest::killsLeaveTheLogWhole() {
    testing::UpdateFixture fixture(*server_);
    fixture.writeEqualLibrary();
    const QString log = QDir(fixture.folder()).filePath(QStringLiteral("guncelleme.log"));
    QFile grown(log);
    QVERIFY(grown.open(QIODevice::WriteOnly));
    for (int run = 0; run < 19; ++run)
        grown.write("=== 2025-06-01T10:00:00\n" + QByteArray(50000, 'x') + '\n');
    grown.close();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(update(fixture).exitCode, 0);
    const qint64 runMs = clock.elapsed();

    for (int kill = 0; kill < 10; ++kill) {
        QProcess tool;
        tool.start(qEnvironmentVariable("PELVANO_DAN"),
                   {QStringLiteral("--library"), fixture.folder(), QStringLiteral("update")});
        QVERIFY(tool.waitForStarted());
        QTest::qWait(int(QRandomGenerator::global()->bounded(runMs + 1)));
        if (tool.state() != QProcess::NotRunning) {
            tool.kill();
            QVERIFY(tool.waitForFinished());
        }
        QVERIFY(fileBytes(log).startsWith("=== "));
    }
    // What a kill between the write and the rename leaves, should none of the kills above.
    QFile leftover(log + QStringLiteral(".pelvano-tmp-0a1b2c"));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    const ToolRun last = update(fixture);
    QVERIFY2(last.exitCode == 0, last.standardError.constData());
    const QStringList files = QDir(fixture.folder()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(files.filter(QStringLiteral(".pelvano-tmp-")).isEmpty(), qPrintable(files.join(u' ')));
    QVERIFY(fileBytes(log).startsWith("=== "));
    QVERIFY(fileBytes(log).size() <= update::kMaxLogBytes);
}

// The editors' keygen and sign, and an update that checks what they signed.
void UpdateCommandTest::keysMadeAndArchivesSignedByTheTool() {
    testing::UpdateFixture fixture(*server_);
    fixture.writeEqualLibrary();
    QTemporaryDir editor;
    const QString key = editor.filePath(QStringLiteral("imza.key"));
    ToolRun run = runTool({.arguments = {QStringLiteral("keygen"), key}});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.standardOutput.startsWith("PublicKey="));
    const auto publicKey = update::keyFromText(QString::fromLatin1(run.standardOutput.mid(10)),
                                               update::kPublicKeyBytes);
    QVERIFY(publicKey);
    struct stat keyStatus {};
    QCOMPARE(::stat(QFile::encodeName(key).constData(), &keyStatus), 0);
    QCOMPARE(keyStatus.st_mode & 0777, 0600u);
    const QByteArray keyBytes = fileBytes(key);
    run = runTool({.arguments = {QStringLiteral("keygen"), key}});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.standardError.contains("never overwritten"));
    QCOMPARE(fileBytes(key), keyBytes);

    fixture.writeServed(kTax, {{QStringLiteral("Belge"), "imzalı yeni metin"}});
    fixture.writeServed(kCompany, {{QStringLiteral("Belge"), "imzasız yeni metin"}});
    const QString served = QDir(fixture.server.root()).filePath(kTax);
    run = runTool({.arguments = {QStringLiteral("sign"), key, served}});
    QVERIFY2(run.exitCode == 0, run.standardError);
    QVERIFY(update::signatureMatches(fileBytes(served + QStringLiteral(".sig")), fileBytes(served),
                                     *publicKey));

    QFile damaged(editor.filePath(QStringLiteral("bozuk.key")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(keyBytes).replace("SecretKey=", "SecretKey=AAAA"));
    damaged.close();
    run = runTool({.arguments = {QStringLiteral("sign"), damaged.fileName(), served}});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.standardError.contains("no signing key"));

    fixture.setPublicKey(*publicKey);
    run = update(fixture);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.standardOutput.contains("vukmd.dan (yerel"));
    QCOMPARE(fileBytes(QDir(fixture.folder()).filePath(kTax)), fileBytes(served));
    QVERIFY(run.standardOutput.contains("as.dan: imza dosyası as.dan.sig alınamadı"));
}

QTEST_GUILESS_MAIN(UpdateCommandTest)
#include "test_update_command.moc"
