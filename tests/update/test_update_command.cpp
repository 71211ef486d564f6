#include "update_fixture.h"

#include "content/catalogue.h"
#include "tools/tool_process.h"

#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <csignal>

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

private:
    // Every archive of the update list, the same locally and on the server.
    void prepareEqualLibrary(testing::UpdateFixture& fixture);
    ToolRun update(const testing::UpdateFixture& fixture, const QStringList& options = {});

    std::unique_ptr<testing::TestUpdateServer> server_;
};

void UpdateCommandTest::initTestCase() {
    server_ = std::make_unique<testing::TestUpdateServer>();
    QVERIFY(server_->start());
}

void UpdateCommandTest::prepareEqualLibrary(testing::UpdateFixture& fixture) {
    for (const char* name : content::updateFileList()) {
        const QString file = QString::fromLatin1(name);
        fixture.writeLocal(file, {{QStringLiteral("Belge"), "metin " + file.toLatin1()}});
        QVERIFY(QFile::copy(QDir(fixture.folder()).filePath(file),
                            QDir(fixture.server.root()).filePath(file)));
    }
}

ToolRun UpdateCommandTest::update(const testing::UpdateFixture& fixture,
                                  const QStringList& options) {
    return runTool({.arguments = QStringList{QStringLiteral("--library"), fixture.folder(),
                                             QStringLiteral("update")} +
                                 options});
}

void UpdateCommandTest::exitStatuses() {
    testing::UpdateFixture fixture(*server_);
    prepareEqualLibrary(fixture);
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

QTEST_GUILESS_MAIN(UpdateCommandTest)
#include "test_update_command.moc"
