#include "update_fixture.h"

#include "content/archive/archive_lock.h"
#include "content/archive/file_lock.h"
#include "search/index/library_indexer.h"
#include "search/index/library_search.h"
#include "support/rtf_fixtures.h"
#include "support/writable_folder.h"
#include "update/core/archive_signature.h"
#include "update/core/report_text.h"
#include "update/core/update_job.h"
#include "update/core/update_log.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace pelvano;
using testing::Entries;
using testing::fileBytes;
using update::FileResult;

namespace {

const QString kTax = QStringLiteral("vukmd.dan");
const QString kCompany = QStringLiteral("as.dan");
const QString kSocial = QStringLiteral("sskmd.dan");
const QStringList kNames{kCompany, kSocial, kTax}; // in update-list order

Entries oldEntries(const QString& name) {
    return {{QStringLiteral("Madde 1"), "eski metin " + name.toLatin1()},
            {QStringLiteral("Madde 2"), QByteArray("ikinci madde")}};
}

Entries newEntries(const QString& name) {
    return {{QStringLiteral("Madde 1"), "yeni ve daha uzun metin " + name.toLatin1()},
            {QStringLiteral("Madde 3"), QByteArray("yeni gelen madde")}};
}

const update::FileOutcome& outcomeOf(const update::RunReport& report, const QString& name) {
    for (const update::FileOutcome& file : report.files) {
        if (file.name == name)
            return file;
    }
    qFatal("no outcome for %s", qPrintable(name));
}

} // namespace

class UpdateRunTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void serverFaults_data();
    void serverFaults();
    void boundsOfADownload_data();
    void boundsOfADownload();
    void writeFailureGivesTheSystemsWords();
    void genuineArchivesOnly_data();
    void genuineArchivesOnly();
    void signatures_data();
    void signatures();
    void unusablePublicKeyNamesTheSetting();
    void closedPortEndsTheRunWithoutShowingTheUserInfo();
    void missingArchiveIsCreatedAndEqualSizesAreNotFetched();
    void nextRunFetchesOnlyWhatIsStillDifferent();
    void unsizedCopies();
    void whatChanged();
    void stopMidBody();
    void leftoversGoAndASecondRunIsRefused();
    void indexReadsOnlyWhatTheUpdateChanged();
    void archiveAnotherWriterHoldsIsNotReplaced();
    void stopActsWhileWaitingForTheArchive();
    void unwritableFolderStopsTheRunFirst();
    void unusableAddressNamesTheSetting();
    void logKeepsTheLastRuns();
    void logStaysWithinItsSize();
    void reportLeadsWithTheCounts();

private:
    std::unique_ptr<testing::TestUpdateServer> server_;
    QTemporaryDir fifoFolder_;
    // All three archives present locally, all three different on the server.
    void prepareChangedFiles(testing::UpdateFixture& fixture);
};

void UpdateRunTest::initTestCase() {
    server_ = std::make_unique<testing::TestUpdateServer>();
    QVERIFY(server_->start());
}

void UpdateRunTest::prepareChangedFiles(testing::UpdateFixture& fixture) {
    for (const QString& name : kNames) {
        fixture.writeLocal(name, oldEntries(name));
        fixture.writeServed(name, newEntries(name));
    }
}

void UpdateRunTest::serverFaults_data() {
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<int>("timeoutSeconds");
    QTest::addColumn<bool>("updates");
    QTest::addColumn<QString>("reason");
    const auto fault = [](const char* kind) {
        return QJsonObject{{QStringLiteral("fault"), QString::fromLatin1(kind)}};
    };
    QTest::newRow("404") << fault("404") << false << 30 << false << "404";
    QTest::newRow("500") << fault("500") << false << 30 << false << "500";
    QTest::newRow("cut short") << fault("short") << false << 30 << false << "";
    QTest::newRow("reset mid-body") << fault("reset") << false << 30 << false << "";
    QTest::newRow("redirect loop") << fault("loop") << false << 30 << false << "yönlendirme";
    QTest::newRow("HTML page") << fault("html") << false << 30 << false << "arşiv";
    QTest::newRow("HEAD/GET mismatch") << fault("mismatch") << false << 30 << false << "değişti";
    QTest::newRow("slow server") << QJsonObject{{QStringLiteral("fault"), QStringLiteral("slow")},
                                                {QStringLiteral("delay"), 4}}
                                 << false << 1 << false << "veri gelmedi";
    QTest::newRow("wrong password") << QJsonObject() << true << 30 << false << "şifre";
    QTest::newRow("close-delimited") << fault("close") << false << 30 << true << "";
    QTest::newRow("chunked") << fault("chunked") << false << 30 << true << "";
    QTest::newRow("redirect") << fault("redirect") << false << 30 << true << "";
    // A FIFO no one writes would block a reader for ever.
    const QString fifo = fifoFolder_.filePath(QStringLiteral("fifo"));
    QVERIFY(QFileInfo::exists(fifo) || ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const auto redirectTo = [](const QString& location) {
        return QJsonObject{{QStringLiteral("fault"), QStringLiteral("redirect")},
                           {QStringLiteral("location"), location}};
    };
    QTest::newRow("redirect to a FIFO") << redirectTo(QUrl::fromLocalFile(fifo).toString()) << false
                                        << 30 << false << "http ya da https olmayan";
    QTest::newRow("redirect to data") << redirectTo(QStringLiteral("data:,PK")) << false << 30
                                      << false << "http ya da https olmayan";
}

// The faulty file keeps its bytes and leaves no temporary file; the others still update.
void UpdateRunTest::serverFaults() {
    QFETCH(QJsonObject, fault);
    QFETCH(bool, wrongPassword);
    QFETCH(int, timeoutSeconds);
    QFETCH(bool, updates);
    QFETCH(QString, reason);
    testing::UpdateFixture fixture(*server_);
    prepareChangedFiles(fixture);
    if (wrongPassword)
        testing::writeArchive(QDir(fixture.server.root()).filePath(kTax),
                              fixture.settings().password(content::PasswordRole::SectionArchive),
                              newEntries(kTax));
    if (!fault.isEmpty())
        fixture.server.setFaults({{kTax, fault}});
    const QMap<QString, QByteArray> before = fixture.localFiles();

    update::UpdateRequest request = fixture.request(kNames);
    request.timeout = std::chrono::seconds(timeoutSeconds);
    const update::RunReport report = fixture.run(request);

    const update::FileOutcome& tax = outcomeOf(report, kTax);
    QMap<QString, QByteArray> expected = before;
    for (const QString& name : kNames) {
        if (name != kTax || updates)
            expected[name] = fileBytes(QDir(fixture.server.root()).filePath(name));
    }
    QVERIFY2(fixture.localFiles() == expected, qPrintable(update::reportText(report)));
    QCOMPARE(outcomeOf(report, kCompany).result, FileResult::Updated);
    QCOMPARE(outcomeOf(report, kSocial).result, FileResult::Updated);
    QCOMPARE(tax.result, updates ? FileResult::Updated : FileResult::Failed);
    QVERIFY2(tax.reason.contains(reason), qPrintable(tax.reason));
    QCOMPARE(report.isClean(), updates);
    QCOMPARE(update::summaryText(report) == QString::fromUtf8(update::kCompletedText), updates);
}

void UpdateRunTest::boundsOfADownload_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("fetched");
    QTest::addColumn<QString>("reason");
    QTest::newRow("HEAD claims 10^15 bytes") << "huge" << false << "üst sınırı (33554432 bayt)";
    QTest::newRow("endless body") << "endless" << true << "(33554432 bayt) uzun";
    QTest::newRow("a byte at a time") << "trickle" << true << "aktarım çok yavaş";
}

// A copy is bounded by a multiple of the local archive's size (here the least room any
// archive gets) and by a floor on its rate; the archive stays as it was.
void UpdateRunTest::boundsOfADownload() {
    QFETCH(QString, fault);
    QFETCH(bool, fetched);
    QFETCH(QString, reason);
    testing::UpdateFixture fixture(*server_);
    prepareChangedFiles(fixture);
    fixture.server.setFaults({{kTax, fault}});
    const QMap<QString, QByteArray> before = fixture.localFiles();
    update::UpdateRequest request = fixture.request({kTax});
    request.rateFloor = {.bytesPerSecond = 1000, .window = std::chrono::seconds(1)};

    const update::RunReport report = fixture.run(request);

    const update::FileOutcome& tax = outcomeOf(report, kTax);
    QCOMPARE(tax.result, FileResult::Failed);
    QVERIFY2(tax.reason.contains(reason), qPrintable(tax.reason));
    QCOMPARE(fixture.server.requests().contains(QStringLiteral("GET /guncelleme/vukmd.dan")),
             fetched);
    QCOMPARE(fixture.localFiles(), before);
}

// A write the system refuses (here a file size limit, as a full disk would) is reported in
// the system's words.
void UpdateRunTest::writeFailureGivesTheSystemsWords() {
    testing::UpdateFixture fixture(*server_);
    fixture.writeLocal(kTax, oldEntries(kTax));
    QByteArray noise(300000, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    fixture.writeServed(kTax, {{QStringLiteral("Madde 1"), noise}});
    const QMap<QString, QByteArray> before = fixture.localFiles();

    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit original = limit;
    limit.rlim_cur = 100000;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const update::RunReport report = fixture.run(fixture.request({kTax}));
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &original), 0);
    std::signal(SIGXFSZ, previous);

    const update::FileOutcome& tax = outcomeOf(report, kTax);
    QCOMPARE(tax.result, FileResult::Failed);
    QVERIFY2(tax.reason.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(tax.reason));
    QCOMPARE(fixture.localFiles(), before);
}

void UpdateRunTest::genuineArchivesOnly_data() {
    QTest::addColumn<QString>("served");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty ZIP") << "empty"
                               << "hiç belge yok (yerel arşivde 2 belge var)";
    QTest::newRow("no entry encrypted") << "plain"
                                        << "\"Madde 1\" belgesi şifrelenmemiş";
    QTest::newRow("one entry not encrypted") << "mixed"
                                             << "\"Madde 9\" belgesi şifrelenmemiş";
}

// Whoever answers at the update address, without the password, cannot empty an archive or
// put documents of their own into it.
void UpdateRunTest::genuineArchivesOnly() {
    QFETCH(QString, served);
    QFETCH(QString, reason);
    testing::UpdateFixture fixture(*server_);
    fixture.writeLocal(kTax, oldEntries(kTax));
    const QString path = QDir(fixture.server.root()).filePath(kTax);
    if (served == QLatin1String("empty")) {
        QFile empty(path);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.write(QByteArray("PK\x05\x06") + QByteArray(18, '\0'));
    } else {
        if (served == QLatin1String("mixed"))
            fixture.writeServed(kTax, newEntries(kTax));
        const char* script = "import sys, zipfile\n"
                             "with zipfile.ZipFile(sys.argv[1], sys.argv[2], zipfile.ZIP_DEFLATED) "
                             "as z:\n"
                             "    z.writestr(sys.argv[3], 'sunucunun kendi metni')\n";
        const bool mixed = served == QLatin1String("mixed");
        QCOMPARE(QProcess::execute(QStringLiteral("python3"),
                                   {QStringLiteral("-c"), QString::fromLatin1(script), path,
                                    mixed ? QStringLiteral("a") : QStringLiteral("w"),
                                    mixed ? QStringLiteral("Madde 9") : QStringLiteral("Madde 1")}),
                 0);
    }
    const QMap<QString, QByteArray> before = fixture.localFiles();

    const update::RunReport report = fixture.run(fixture.request({kTax}));

    const update::FileOutcome& tax = outcomeOf(report, kTax);
    QCOMPARE(tax.result, FileResult::Failed);
    QVERIFY2(tax.reason.contains(reason), qPrintable(tax.reason));
    QCOMPARE(fixture.localFiles(), before);
}

void UpdateRunTest::signatures_data() {
    QTest::addColumn<QString>("signature");
    QTest::addColumn<bool>("updates");
    QTest::addColumn<QString>("reason");
    QTest::newRow("signed") << "good" << true << "";
    QTest::newRow("no signature") << "missing" << false
                                  << "imza dosyası vukmd.dan.sig alınamadı: sunucu 404";
    QTest::newRow("signed by another key") << "other key" << false << "imza tutmuyor";
    QTest::newRow("signature of the old copy") << "old copy" << false << "imza tutmuyor";
    QTest::newRow("longer than a signature") << "long" << false << "uzun";
}

// With a public key in pelvano.ini a copy replaces the archive only beside its signature by
// the matching secret key, over exactly its bytes.
void UpdateRunTest::signatures() {
    QFETCH(QString, signature);
    QFETCH(bool, updates);
    QFETCH(QString, reason);
    testing::UpdateFixture fixture(*server_);
    const update::SigningKeys keys = update::makeSigningKeys();
    fixture.setPublicKey(keys.publicKey);
    fixture.writeLocal(kTax, oldEntries(kTax));
    const QString served = QDir(fixture.server.root()).filePath(kTax);
    const QString signatureFile = served + QStringLiteral(".sig");
    if (signature == QLatin1String("old copy")) {
        QVERIFY(QFile::copy(QDir(fixture.folder()).filePath(kTax), served));
        fixture.signServed(kTax, keys.secretKey);
        QVERIFY(QFile::remove(served));
    }
    fixture.writeServed(kTax, newEntries(kTax));
    if (signature == QLatin1String("good") || signature == QLatin1String("long"))
        fixture.signServed(kTax, keys.secretKey);
    if (signature == QLatin1String("other key"))
        fixture.signServed(kTax, update::makeSigningKeys().secretKey);
    if (signature == QLatin1String("long")) {
        QFile file(signatureFile);
        QVERIFY(file.open(QIODevice::Append));
        file.write("\n");
    }
    const QMap<QString, QByteArray> before = fixture.localFiles();

    const update::UpdateRequest request = fixture.request({kTax});
    QCOMPARE(request.publicKey, std::optional(keys.publicKey));
    const update::RunReport report = fixture.run(request);

    const update::FileOutcome& tax = outcomeOf(report, kTax);
    QCOMPARE(tax.result, updates ? FileResult::Updated : FileResult::Failed);
    QVERIFY2(tax.reason.contains(reason), qPrintable(tax.reason));
    QCOMPARE(fixture.localFiles().value(kTax), updates ? fileBytes(served) : before.value(kTax));
}

void UpdateRunTest::unusablePublicKeyNamesTheSetting() {
    testing::UpdateFixture fixture(*server_);
    fixture.setPublicKey("kısa");
    QString error;
    QVERIFY(!update::makeUpdateRequest(fixture.folder(), fixture.settings(), &error));
    QVERIFY2(error.contains(QStringLiteral("[Update] PublicKey")), qPrintable(error));
}

void UpdateRunTest::closedPortEndsTheRunWithoutShowingTheUserInfo() {
    testing::UpdateFixture fixture(*server_);
    prepareChangedFiles(fixture);
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    const QMap<QString, QByteArray> before = fixture.localFiles();

    update::UpdateRequest request = fixture.request(kNames);
    request.base = QUrl(QStringLiteral("http://kullanici:gizli@127.0.0.1:%1/").arg(port));
    const update::RunReport report = fixture.run(request);

    QCOMPARE(fixture.localFiles(), before);
    QVERIFY2(report.runError.contains(QStringLiteral("http://127.0.0.1:%1/").arg(port)),
             qPrintable(report.runError));
    QVERIFY(report.runError.contains(QStringLiteral("reddedildi")));
    QCOMPARE(report.files.at(0).result, FileResult::Failed);
    QCOMPARE(report.files.at(1).result, FileResult::NotTried);
    QCOMPARE(report.files.at(2).result, FileResult::NotTried);
    const QString log = QString::fromUtf8(
        fileBytes(QDir(fixture.folder()).filePath(QString::fromLatin1(update::kUpdateLogName))));
    QVERIFY(log.contains(report.runError));
    QVERIFY(!log.contains(QStringLiteral("gizli")));
    QVERIFY(!update::reportText(report).contains(QStringLiteral("gizli")));
}

void UpdateRunTest::missingArchiveIsCreatedAndEqualSizesAreNotFetched() {
    testing::UpdateFixture fixture(*server_);
    fixture.writeServed(kCompany, newEntries(kCompany));
    fixture.writeLocal(kTax, oldEntries(kTax));
    QVERIFY(QFile::copy(QDir(fixture.folder()).filePath(kTax),
                        QDir(fixture.server.root()).filePath(kTax)));
    fixture.writeLocal(kSocial, oldEntries(kSocial));
    fixture.writeServed(kSocial, newEntries(kSocial));

    const update::RunReport report = fixture.run(fixture.request(kNames));

    QCOMPARE(outcomeOf(report, kCompany).result, FileResult::Updated);
    QCOMPARE(outcomeOf(report, kCompany).localSize, -1);
    QCOMPARE(outcomeOf(report, kCompany).changes.added,
             QStringList({QStringLiteral("Madde 1"), QStringLiteral("Madde 3")}));
    QCOMPARE(fileBytes(QDir(fixture.folder()).filePath(kCompany)),
             fileBytes(QDir(fixture.server.root()).filePath(kCompany)));
    QCOMPARE(outcomeOf(report, kTax).result, FileResult::Unchanged);
    QCOMPARE(outcomeOf(report, kSocial).result, FileResult::Updated);
    QVERIFY(report.isClean());
    QCOMPARE(fixture.server.requests(),
             QStringList({"HEAD /guncelleme/as.dan", "GET /guncelleme/as.dan",
                          "HEAD /guncelleme/sskmd.dan", "GET /guncelleme/sskmd.dan",
                          "HEAD /guncelleme/vukmd.dan"}));
}

void UpdateRunTest::nextRunFetchesOnlyWhatIsStillDifferent() {
    testing::UpdateFixture fixture(*server_);
    prepareChangedFiles(fixture);
    fixture.server.setFaults({{kSocial, QStringLiteral("500")}});
    const update::RunReport first = fixture.run(fixture.request(kNames));
    QCOMPARE(first.count(FileResult::Updated), 2);
    QCOMPARE(outcomeOf(first, kSocial).result, FileResult::Failed);

    fixture.server.setFaults({});
    fixture.server.clearRequests();
    const update::RunReport second = fixture.run(fixture.request(kNames));
    QVERIFY(second.isClean());
    QCOMPARE(second.count(FileResult::Updated), 1);
    QCOMPARE(fixture.server.requests().filter(QStringLiteral("GET")),
             QStringList({"GET /guncelleme/sskmd.dan"}));
}

// Without a size from the server the copy is fetched and verified, and replaces the local
// file only when its bytes differ: an empty local archive is repaired, an equal one kept.
void UpdateRunTest::unsizedCopies() {
    testing::UpdateFixture fixture(*server_);
    fixture.writeLocal(kTax, oldEntries(kTax));
    QVERIFY(QFile::copy(QDir(fixture.folder()).filePath(kTax),
                        QDir(fixture.server.root()).filePath(kTax)));
    QFile empty(QDir(fixture.folder()).filePath(kSocial));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    fixture.writeServed(kSocial, newEntries(kSocial));
    fixture.server.setFaults(
        {{kTax, QStringLiteral("chunked")}, {kSocial, QStringLiteral("close")}});
    const QDateTime taxTime = QFileInfo(QDir(fixture.folder()).filePath(kTax)).lastModified();

    const update::RunReport report = fixture.run(fixture.request({kTax, kSocial}));

    QVERIFY(report.isClean());
    QCOMPARE(outcomeOf(report, kTax).result, FileResult::Unchanged);
    QVERIFY(!outcomeOf(report, kTax).remoteSize);
    QCOMPARE(QFileInfo(QDir(fixture.folder()).filePath(kTax)).lastModified(), taxTime);
    QCOMPARE(outcomeOf(report, kSocial).result, FileResult::Updated);
    QCOMPARE(fileBytes(QDir(fixture.folder()).filePath(kSocial)),
             fileBytes(QDir(fixture.server.root()).filePath(kSocial)));
}

void UpdateRunTest::whatChanged() {
    testing::UpdateFixture fixture(*server_);
    fixture.writeLocal(kTax, {{QStringLiteral("Aynı"), "aynı"},
                              {QStringLiteral("Değişen"), "eski"},
                              {QStringLiteral("Kalkan"), "kalkan"}});
    fixture.writeServed(kTax, {{QStringLiteral("Aynı"), "aynı"},
                               {QStringLiteral("Değişen"), "yeni"},
                               {QStringLiteral("Gelen"), "gelen belge"}});

    const update::RunReport report = fixture.run(fixture.request({kTax}));

    const update::TitleChanges& changes = outcomeOf(report, kTax).changes;
    QCOMPARE(changes.added, QStringList{QStringLiteral("Gelen")});
    QCOMPARE(changes.removed, QStringList{QStringLiteral("Kalkan")});
    QCOMPARE(changes.changed, QStringList{QStringLiteral("Değişen")});
    QCOMPARE(update::changesText(report),
             QStringLiteral("VERGİ USUL KANUNU - KANUN MADDELERİ (vukmd.dan)\n"
                            "    Eklenen: Gelen\n"
                            "    Kaldırılan: Kalkan\n"
                            "    Değişen: Değişen\n"));
}

void UpdateRunTest::stopMidBody() {
    testing::UpdateFixture fixture(*server_);
    prepareChangedFiles(fixture);
    fixture.server.setFaults(
        {{kCompany, QJsonObject{{QStringLiteral("fault"), QStringLiteral("slow")},
                                {QStringLiteral("delay"), 20}}}});
    const QMap<QString, QByteArray> before = fixture.localFiles();
    update::UpdateJob job(fixture.request(kNames));
    QSignalSpy finished(&job, &update::UpdateJob::finished);
    connect(&job, &update::UpdateJob::bytesReceived, &job, &update::UpdateJob::stop);
    job.start();
    QVERIFY(finished.wait(10000));

    const auto report = finished.first().first().value<update::RunReport>();
    QVERIFY(report.stopped);
    QVERIFY(update::summaryText(report).contains(QStringLiteral("durduruldu")));
    QCOMPARE(outcomeOf(report, kSocial).result, FileResult::NotTried);
    QCOMPARE(fixture.localFiles(), before);
}

void UpdateRunTest::leftoversGoAndASecondRunIsRefused() {
    testing::UpdateFixture fixture(*server_);
    prepareChangedFiles(fixture);
    const QString leftover =
        QDir(fixture.folder()).filePath(kTax + QStringLiteral(".pelvano-tmp-0a1b2c"));
    QFile crashed(leftover);
    QVERIFY(crashed.open(QIODevice::WriteOnly));
    crashed.close();
    {
        const auto other = content::FileLock::acquire(
            QDir(fixture.folder()).filePath(QStringLiteral("guncelleme.lock")),
            std::chrono::milliseconds::zero());
        QVERIFY(other);
        const update::RunReport refused = fixture.run(fixture.request(kNames));
        QVERIFY2(refused.runError.contains(QStringLiteral("başka bir güncelleme")),
                 qPrintable(refused.runError));
        QCOMPARE(refused.count(FileResult::NotTried), 3);
        QVERIFY(QFile::exists(leftover));
    }
    // What a run killed while making its lock file leaves: a file nobody holds.
    QFile emptyLock(QDir(fixture.folder()).filePath(QStringLiteral("guncelleme.lock")));
    QVERIFY(emptyLock.open(QIODevice::WriteOnly));
    emptyLock.close();
    QVERIFY(fixture.run(fixture.request(kNames)).isClean());
    QVERIFY(!QFile::exists(leftover));
    QVERIFY(!emptyLock.exists());
}

// After an update the full-text index reads again only the documents that changed, and
// answers for the new versions.
void UpdateRunTest::indexReadsOnlyWhatTheUpdateChanged() {
    using testing::rtfText;
    testing::UpdateFixture fixture(*server_);
    const Entries before{{QStringLiteral("Madde 1"), rtfText(QStringLiteral("eski metin"))},
                         {QStringLiteral("Madde 2"), rtfText(QStringLiteral("kalıcı madde"))}};
    const Entries after{{QStringLiteral("Madde 1"), rtfText(QStringLiteral("yeni metin"))},
                        {QStringLiteral("Madde 2"), rtfText(QStringLiteral("kalıcı madde"))},
                        {QStringLiteral("Madde 3"), rtfText(QStringLiteral("yeni gelen madde"))}};
    for (const QString& name : kNames) {
        fixture.writeLocal(name, before);
        fixture.writeServed(name, after);
    }
    QTemporaryDir cache;
    const search::index::IndexRun indexing{.file = {cache.path(), fixture.folder()},
                                           .settings = fixture.settings()};
    QVERIFY(search::index::runIndexing(indexing, nullptr, {}).failure.isEmpty());
    QVERIFY(fixture.run(fixture.request(kNames)).isClean());

    const auto report = search::index::runIndexing(indexing, nullptr, {});
    QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));
    QCOMPARE(report.archivesChanged, int(kNames.size()));
    QCOMPARE(report.entriesRead, 2 * int(kNames.size())); // "Madde 1" and "Madde 3"
    const auto found =
        search::index::searchLibrary({.file = indexing.file,
                                      .settings = fixture.settings(),
                                      .terms = search::splitSearchTerms(QStringLiteral("gelen")),
                                      .section = std::nullopt},
                                     nullptr);
    QCOMPARE(found.scanned, 0);
    QCOMPARE(found.count(), int(kNames.size()));
}

void UpdateRunTest::archiveAnotherWriterHoldsIsNotReplaced() {
    testing::UpdateFixture fixture(*server_);
    prepareChangedFiles(fixture);
    const auto writer = content::ArchiveLock::acquire(QDir(fixture.folder()).filePath(kTax));
    QVERIFY(writer);
    const QMap<QString, QByteArray> before = fixture.localFiles();
    const update::RunReport report = fixture.run(fixture.request({kTax}));
    const update::FileOutcome& tax = outcomeOf(report, kTax);
    QCOMPARE(tax.result, FileResult::Failed);
    QVERIFY2(tax.reason.contains(QStringLiteral("başka bir program tarafından yazılıyor")),
             qPrintable(tax.reason));
    QCOMPARE(fixture.localFiles(), before);
}

void UpdateRunTest::stopActsWhileWaitingForTheArchive() {
    testing::UpdateFixture fixture(*server_);
    prepareChangedFiles(fixture);
    const auto writer = content::ArchiveLock::acquire(QDir(fixture.folder()).filePath(kTax));
    QVERIFY(writer);
    const QMap<QString, QByteArray> before = fixture.localFiles();
    update::UpdateJob job(fixture.request({kTax}));
    QSignalSpy finished(&job, &update::UpdateJob::finished);
    job.start();
    QTRY_VERIFY(fixture.server.requests().contains(QStringLiteral("HEAD /guncelleme/vukmd.dan")));
    job.stop();
    QVERIFY(finished.wait(60000));

    const auto report = finished.first().first().value<update::RunReport>();
    QVERIFY(report.stopped);
    QCOMPARE(outcomeOf(report, kTax).reason, QStringLiteral("durduruldu"));
    QCOMPARE(fixture.localFiles(), before);
}

void UpdateRunTest::unwritableFolderStopsTheRunFirst() {
    testing::UpdateFixture fixture(*server_);
    prepareChangedFiles(fixture);
    const QMap<QString, QByteArray> before = fixture.localFiles();
    if (!testing::setFolderWritable(fixture.folder(), false))
        QSKIP("the folder cannot be made unwritable here");
    const update::RunReport report = fixture.run(fixture.request(kNames));
    QVERIFY(testing::setFolderWritable(fixture.folder(), true));
    QVERIFY2(report.runError.contains(QStringLiteral("yazılamıyor")), qPrintable(report.runError));
    QCOMPARE(fixture.localFiles(), before);
    QVERIFY(fixture.server.requests().isEmpty());
}

void UpdateRunTest::unusableAddressNamesTheSetting() {
    for (const char* address : {"", "ftp://127.0.0.1/", "http://", "bir adres"}) {
        content::InstallSettings::Values values;
        values.updateBaseAddress = QString::fromLatin1(address);
        QString error;
        QVERIFY(!update::makeUpdateRequest(QStringLiteral("/tmp"),
                                           content::InstallSettings::fromValues(values), &error));
        QVERIFY2(error.contains(QStringLiteral("[Update] BaseAddress")), address);
    }
}

void UpdateRunTest::logKeepsTheLastRuns() {
    QTemporaryDir folder;
    const QDateTime start(QDate(2026, 1, 1), QTime(9, 0));
    for (int run = 1; run <= update::kLoggedRuns + 5; ++run) {
        QVERIFY(update::appendRunToLog(folder.path(), start.addSecs(run),
                                       QStringLiteral("çalışma %1\nsatır\n").arg(run), nullptr));
    }
    const QString log = QString::fromUtf8(fileBytes(folder.filePath(update::kUpdateLogName)));
    QCOMPARE(log.count(QStringLiteral("=== ")), update::kLoggedRuns);
    QVERIFY(log.startsWith(QStringLiteral("=== 2026-01-01T09:00:06\nçalışma 6\nsatır\n")));
    QVERIFY(log.endsWith(QStringLiteral("çalışma 25\nsatır\n")));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QString::fromLatin1(update::kUpdateLogName)});
}

// A log grown past its cap by other means keeps only its last whole runs; a run longer than
// the cap is cut at a line with a note.
void UpdateRunTest::logStaysWithinItsSize() {
    QTemporaryDir folder;
    const QString path = folder.filePath(update::kUpdateLogName);
    QFile grown(path);
    QVERIFY(grown.open(QIODevice::WriteOnly));
    const QByteArray run = "=== 2025-06-01T10:00:00\n" + QByteArray(700, 'x') + '\n';
    for (int i = 0; i < 4000; ++i)
        grown.write(run);
    grown.close();
    const QDateTime when(QDate(2026, 1, 1), QTime(9, 0));
    QVERIFY(update::appendRunToLog(folder.path(), when, QStringLiteral("yeni çalışma\n"), nullptr));
    QByteArray log = fileBytes(path);
    QCOMPARE(log.count("=== "), update::kLoggedRuns);
    QVERIFY(log.startsWith(run));
    QVERIFY(log.endsWith("=== 2026-01-01T09:00:00\nyeni çalışma\n"));

    const QString line = QStringLiteral("satır ") + QString(99, u'ş') + u'\n';
    QVERIFY(update::appendRunToLog(folder.path(), when, line.repeated(8000), nullptr));
    log = fileBytes(path);
    QVERIFY(log.size() <= update::kMaxLogBytes);
    QVERIFY(log.sliced(log.lastIndexOf("=== ")).startsWith("=== 2026-01-01T09:00:00\nsatır "));
    QVERIFY(log.endsWith(line.toUtf8() + "… (rapor kısaltıldı)\n"));
}

// The counts come first, the changed titles next and the line of every archive last; a run
// that changed nothing says so in words.
void UpdateRunTest::reportLeadsWithTheCounts() {
    update::RunReport report;
    report.address = QStringLiteral("http://127.0.0.1/");
    for (const QString& name : kNames) {
        update::FileOutcome file;
        file.name = name;
        file.localSize = file.remoteSize.emplace(100);
        file.result = FileResult::Unchanged;
        report.files.append(file);
    }
    QCOMPARE(update::reportText(report),
             QStringLiteral("Yenileme Tamamlandı\n"
                            "Bütün arşivler zaten güncel (3 arşiv); hiçbir dosya değiştirilmedi.\n"
                            "\nAyrıntılar\nAdres: http://127.0.0.1/\n"
                            "as.dan (yerel 100 bayt, sunucu 100 bayt): güncel\n"
                            "sskmd.dan (yerel 100 bayt, sunucu 100 bayt): güncel\n"
                            "vukmd.dan (yerel 100 bayt, sunucu 100 bayt): güncel\n"));

    report.files[0].result = FileResult::Failed;
    report.files[0].reason = QStringLiteral("sunucu 404 yanıtı verdi");
    report.files[2].result = FileResult::Updated;
    report.files[2].remoteSize = 120;
    report.files[2].changes = {{QStringLiteral("Madde 3"), QStringLiteral("Madde 4")},
                               {QStringLiteral("Madde 2")},
                               {QStringLiteral("Madde 1")}};
    QCOMPARE(update::reportText(report),
             QStringLiteral("Güncelleme tamamlanamadı: 1 dosya güncellenemedi, 1 dosya "
                            "güncellendi.\n"
                            "1 arşiv güncellendi, 1 arşiv zaten güncel, 1 arşiv güncellenemedi.\n"
                            "Belgeler: 2 eklendi, 1 kaldırıldı, 1 değişti.\n"
                            "Güncellenemeyen arşivler:\n"
                            "    as.dan: sunucu 404 yanıtı verdi\n"
                            "\nDeğişen belgeler:\n"
                            "VERGİ USUL KANUNU - KANUN MADDELERİ (vukmd.dan)\n"
                            "    Eklenen: Madde 3\n    Eklenen: Madde 4\n"
                            "    Kaldırılan: Madde 2\n    Değişen: Madde 1\n"
                            "\nAyrıntılar\nAdres: http://127.0.0.1/\n"
                            "as.dan (yerel 100 bayt, sunucu 100 bayt): güncellenemedi: sunucu 404 "
                            "yanıtı verdi\n"
                            "sskmd.dan (yerel 100 bayt, sunucu 100 bayt): güncel\n"
                            "vukmd.dan (yerel 100 bayt, sunucu 120 bayt): güncellendi\n"));
}

QTEST_GUILESS_MAIN(UpdateRunTest)
#include "test_update_run.moc"
