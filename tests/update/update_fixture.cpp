/*
 * Drives update tests against a local Python HTTP server and a temporary program folder.
 * TestUpdateServer starts the server script on port 0, with a faults file and a request log kept
 * in a second temporary directory, and reads back the port the script prints as its first line.
 * UpdateFixture resets that server on construction and writes installation settings into its own
 * folder. Tests then write archives locally or on the server, each with the password of its file's
 * role, build a request with request(), run it with run(), and inspect localFiles() or the
 * server's requests(). start() must succeed before base() gives a usable address.
 */
#include "update_fixture.h"

#include "content/archive/content_archive.h"
#include "content/catalogue/catalogue.h"
#include "content/install/update_file_role.h"
#include "update/core/archive_signature.h"
#include "update/core/update_job.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace pelvano::testing {

namespace {

// Wait limits in milliseconds. kStartMs bounds the server's start, its first output line and its
// shutdown; kRunMs bounds one whole update run.
constexpr int kStartMs = 20000;
constexpr int kRunMs = 120000;

// The same values feed both the settings file written to the folder and the in-memory settings, so
// the two agree. Only the update base address varies, and it comes from the server.
content::InstallSettings::Values fixtureValues(const QUrl& base) {
    content::InstallSettings::Values values;
    values.startPagePassword = QStringLiteral("mavi deniz 42 x");
    values.taxArchivePassword = QStringLiteral("Ab3dEf7h Kl9mNp2qRs Tu4vWx6yZa1");
    values.sectionArchivePassword = QStringLiteral("Qw2eRt5y Ui8oPa3sD Fg6hJk9lZx4cV");
    values.updateBaseAddress = base.toString();
    values.bannerText = QStringLiteral("Deneme Yayıncılık");
    values.bannerTextWithPhone = QStringLiteral("Deneme Yayıncılık Tel: 0212 000 00 00");
    values.rightsLine = QStringLiteral("Tüm hakları saklıdır");
    values.webAddressLine = QStringLiteral("www.example.com");
    values.telephoneLine = QStringLiteral("0212 000 00 00");
    return values;
}

} // namespace

TestUpdateServer::TestUpdateServer() = default;

TestUpdateServer::~TestUpdateServer() {
    // Skipped when the process never started or has already ended.
    if (process_.state() != QProcess::NotRunning) {
        ::kill(pid_t(process_.processId()), SIGTERM);
        process_.waitForFinished(kStartMs);
    }
}

bool TestUpdateServer::start() {
    const QString script = QString::fromUtf8(PELVANO_UPDATE_SERVER);
    // The script's stderr goes straight to the test's stderr, so stdout carries only what start()
    // reads.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The faults file and the request log live in files_, not in root(), so reset() emptying the
    // served tree leaves them in place.
    process_.start(QStringLiteral("python3"),
                   {script, QStringLiteral("--root"), root(), QStringLiteral("--port"),
                    QStringLiteral("0"), QStringLiteral("--faults"),
                    files_.filePath(QStringLiteral("faults.json")), QStringLiteral("--log"),
                    files_.filePath(QStringLiteral("requests.log"))});
    if (!process_.waitForStarted(kStartMs))
        return false;
    // Output is awaited until a whole line is there. Each wait is bounded by kStartMs, and any
    // timeout makes start() fail.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(kStartMs))
            return false;
    }
    // A first line that is not a number parses as 0, so start() returns false.
    port_ = process_.readLine().trimmed().toInt();
    return port_ > 0;
}

QUrl TestUpdateServer::base() const {
    // Before a successful start(), port_ is 0 and the address names port 0.
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_));
}

void TestUpdateServer::setFaults(const QJsonObject& faults) {
    QFile file(files_.filePath(QStringLiteral("faults.json")));
    // On failure QVERIFY records the test failure and returns from this helper only.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(faults).toJson());
}

QStringList TestUpdateServer::requests() const {
    const QString text =
        QString::fromUtf8(fileBytes(files_.filePath(QStringLiteral("requests.log"))));
    // Blank lines are dropped. A missing log reads as empty through fileBytes, which gives an
    // empty list.
    return text.split(u'\n', Qt::SkipEmptyParts);
}

void TestUpdateServer::clearRequests() {
    QFile::remove(files_.filePath(QStringLiteral("requests.log")));
}

void TestUpdateServer::reset() {
    // The served root is removed and recreated before faults and the log are cleared, so the next
    // test starts with an empty tree.
    QDir(root()).removeRecursively();
    QVERIFY(QDir().mkpath(root()));
    setFaults({});
    clearRequests();
}

UpdateFixture::UpdateFixture(TestUpdateServer& server) : server(server) {
    // The server is reset first, so archives from an earlier test are gone before this fixture
    // writes anything.
    server.reset();
    QVERIFY(content::InstallSettings::write(folder(), fixtureValues(server.base())));
    settings_ = content::InstallSettings::fromValues(fixtureValues(server.base()));
}

void UpdateFixture::writeLocal(const QString& name, const Entries& entries) {
    // A name with no password role fails the test, and the helper returns before writing anything.
    const auto role = content::updateFilePasswordRole(name);
    QVERIFY(role);
    writeArchive(QDir(folder()).filePath(name), settings_.password(*role), entries);
}

void UpdateFixture::writeServed(const QString& name, const Entries& entries) {
    const auto role = content::updateFilePasswordRole(name);
    QVERIFY(role);
    writeArchive(QDir(server.root()).filePath(name), settings_.password(*role), entries);
}

void UpdateFixture::writeEqualLibrary() {
    for (const char* name : content::updateFileList()) {
        const QString file = QString::fromLatin1(name);
        // Each archive holds a single entry "Belge" whose data includes the file name, so every
        // archive differs from the others.
        writeLocal(file, {{QStringLiteral("Belge"), "metin " + file.toLatin1()}});
        // The copy makes the served file byte-identical to the local one. QFile::copy does not
        // overwrite, so a file already present on the server fails this check.
        QVERIFY(QFile::copy(QDir(folder()).filePath(file), QDir(server.root()).filePath(file)));
    }
}

void UpdateFixture::setPublicKey(const QByteArray& publicKey) {
    QFile ini(QDir(folder()).filePath(QStringLiteral("pelvano.ini")));
    // Appends to the pelvano.ini that the constructor wrote. A second call appends a second
    // [Update] section.
    QVERIFY(ini.open(QIODevice::Append));
    ini.write("\n[Update]\nPublicKey=" + update::keyText(publicKey).toLatin1() + '\n');
}

void UpdateFixture::signServed(const QString& name, const QByteArray& secretKey) {
    const QString path = QDir(server.root()).filePath(name);
    QFile signature(path + QLatin1String(update::kSignatureSuffix));
    QVERIFY(signature.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The signature covers the served archive's bytes as they are now, so rewriting the archive
    // afterwards leaves a stale .sig.
    signature.write(update::signatureOf(fileBytes(path), secretKey));
}

update::UpdateRequest UpdateFixture::request(const QStringList& names) const {
    QString error;
    // The request is built from the settings file in the folder. Any failure aborts the whole test
    // process.
    auto request = update::makeUpdateRequest(folder(), settings_, &error);
    if (!request)
        qFatal("no update request: %s", qPrintable(error));
    // Files whose names are not listed are dropped. Listed names the request lacks are silently
    // ignored, and the request keeps its own order.
    std::erase_if(request->files,
                  [&names](const update::UpdateFile& file) { return !names.contains(file.name); });
    return *request;
}

update::RunReport UpdateFixture::run(const update::UpdateRequest& request) const {
    update::UpdateJob job(request);
    // The spy is attached before start(), so a finished signal emitted during start() is still
    // caught.
    QSignalSpy finished(&job, &update::UpdateJob::finished);
    job.start();
    if (!finished.wait(kRunMs))
        qFatal("the update run did not end");
    // The RunReport is the first argument of the first finished emission.
    return finished.first().first().value<update::RunReport>();
}

QMap<QString, QByteArray> UpdateFixture::localFiles() const {
    QMap<QString, QByteArray> files;
    const QDir dir(folder());
    // Hidden files are included so that they are compared too. guncelleme.log is left out.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (name != QLatin1String("guncelleme.log"))
            files.insert(name, fileBytes(dir.filePath(name)));
    }
    return files;
}

void writeArchive(const QString& path, const content::ArchivePassword& password,
                  const Entries& entries) {
    // Any old file is removed first, so the archive holds only these entries.
    QFile::remove(path);
    content::ContentArchive archive(QFileInfo(path).path());
    QVERIFY(archive.openPath(path));
    QVERIFY2(archive.addEntries(entries, password), qPrintable(archive.errorString()));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives empty bytes, which cannot be told apart from an empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace pelvano::testing
