#include "tools/tool_process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

constexpr int kStartMs = 120000;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// scripts/update-server as a user runs it: on the demo library, then the library updated from
// it with pelvano-dan, every archive checked against its signature.
class UpdateServerScriptTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void servedDocumentsAreCodePage1254();

private:
    // The script serving the library, and the library pointed at it.
    bool startServer();

    QTemporaryDir folder_;
    QString library_;
    QProcess server_;
};

void UpdateServerScriptTest::init() {
    library_ = folder_.filePath(QStringLiteral("kitaplik"));
    const ToolRun demo = runTool({.arguments = {QStringLiteral("demo"), library_}});
    QVERIFY2(demo.exitCode == 0, demo.standardError);
    QVERIFY(startServer());
}

void UpdateServerScriptTest::cleanup() {
    if (server_.state() != QProcess::NotRunning) {
        ::kill(pid_t(server_.processId()), SIGTERM);
        QVERIFY(server_.waitForFinished(kStartMs));
    }
}

bool UpdateServerScriptTest::startServer() {
    const QString source = qEnvironmentVariable("PELVANO_SOURCE_DIR");
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(QStringLiteral("bash"),
                  {QDir(source).filePath(QStringLiteral("scripts/update-server")),
                   QStringLiteral("--port"), QStringLiteral("0"), library_});
    if (!server_.waitForStarted(kStartMs))
        return false;
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead(kStartMs))
            return false;
    }
    const int port = server_.readLine().trimmed().toInt();
    const QString ini = QDir(library_).filePath(QStringLiteral("pelvano.ini"));
    QString settings = QString::fromUtf8(fileBytes(ini));
    settings.replace(QStringLiteral("http://127.0.0.1:8088/"),
                     QStringLiteral("http://127.0.0.1:%1/").arg(port));
    QFile file(ini);
    return port > 0 && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(settings.toUtf8()) > 0;
}

// The documents the script adds are RTF in code page 1254, as every archive's are: the update
// brings "Güncellenmiş", never its UTF-8 bytes read as 1254 ("GÃ¼ncellenmiÅŸ").
void UpdateServerScriptTest::servedDocumentsAreCodePage1254() {
    const ToolRun update =
        runTool({.arguments = {QStringLiteral("--library"), library_, QStringLiteral("update")}});
    QVERIFY2(update.exitCode == 0, update.standardOutput.left(3000) + update.standardError);
    QVERIFY(update.standardOutput.contains("Eklenen: Güncelleme Duyurusu"));
    // Signed by the script's key, which it named in the library's settings.
    QVERIFY(
        fileBytes(QDir(library_).filePath(QStringLiteral("pelvano.ini"))).contains("\nPublicKey="));

    const QString archive = QDir(library_).filePath(QStringLiteral("vukmd.dan"));
    const ToolRun text =
        runTool({.arguments = {QStringLiteral("--library"), library_, QStringLiteral("--password"),
                               QStringLiteral("tax"), QStringLiteral("text"), archive,
                               QStringLiteral("Güncelleme Duyurusu")}});
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(QString::fromUtf8(text.standardOutput).trimmed(),
             QStringLiteral("Güncelleme ile gelen yeni belge"));
    const ToolRun raw =
        runTool({.arguments = {QStringLiteral("--library"), library_, QStringLiteral("--password"),
                               QStringLiteral("tax"), QStringLiteral("cat"), archive,
                               QStringLiteral("Güncelleme Duyurusu")}});
    QVERIFY2(raw.standardOutput.startsWith("{\\rtf1\\ansi\\ansicpg1254 G\\'fcncelleme"),
             raw.standardOutput);
}

QTEST_GUILESS_MAIN(UpdateServerScriptTest)
#include "test_update_server_script.moc"
