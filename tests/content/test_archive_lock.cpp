/*
 * Checks that writes to one archive exclude each other through ArchiveLock, which keeps a lock
 * file at the archive's path plus ".lock". Direct acquire calls show the wait, the "is busy"
 * message and the takeover of a lock file left without a lock. Both ContentArchive writers and an
 * ArchiveRewrite must hold the lock until they finish. Separate processes started from the program
 * named in PELVANO_DAN race two adds, or are killed mid-write, and afterwards the archive must
 * keep every committed entry and no lock or temporary file.
 */
#include "archive_test_support.h"
#include "support/rtf_fixtures.h"

#include "content/archive/archive_lock.h"
#include "content/archive/archive_rewrite.h"
#include "content/archive/content_archive.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace pelvano::content;
using namespace pelvano::content::test;
using pelvano::testing::syntheticDocument;
using namespace std::chrono_literals;

// Writers of one archive exclude each other: in one process, and as separate programs racing
// or killed in the middle of a write.
class ArchiveLockTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aSecondHolderWaitsAndIsToldTheArchiveIsBusy();
    void lockFileGoesWithItsHolderAndALeftOneIsTakenOver();
    void everyWriterTakesTheLock_data();
    void everyWriterTakesTheLock();
    void aRewriteHoldsTheLockUntilItsCommit();
    void twoProgramsAddingAtOnceKeepBothEntries();
    void aWriteAfterAKilledOneLeavesNoTemporaryFile();

private:
    // A different archive name from the other archive tests, so its lock path is archivePath()
    // plus ".lock".
    QString archivePath() const { return folder_->filePath(QStringLiteral("kilit.dan")); }
    void writeArchive(int entries);
    // The files beside the archive that a write makes for its own time only.
    QStringList leftovers() const;
    // The caller takes ownership through a unique_ptr.
    QProcess* startTool(const QStringList& arguments);
    std::unique_ptr<QTemporaryDir> folder_;
};

void ArchiveLockTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

// Writes "Belge 0" through "Belge n-1" in one addEntries call, each a 2000-byte document seeded by
// its index.
void ArchiveLockTest::writeArchive(int entries) {
    std::vector<std::pair<QString, QByteArray>> documents;
    for (int i = 0; i < entries; ++i)
        documents.emplace_back(QStringLiteral("Belge %1").arg(i), syntheticDocument(2000, i));
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    QVERIFY2(archive.addEntries(documents, testPassword()), qPrintable(archive.errorString()));
}

// QDir::Hidden is included so that names beginning with a dot are listed too.
QStringList ArchiveLockTest::leftovers() const {
    QStringList found;
    for (const QString& name : QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden)) {
        if (name.contains(QLatin1String(".pelvano-tmp-")) || name.endsWith(QLatin1String(".lock")))
            found.append(name);
    }
    return found;
}

QProcess* ArchiveLockTest::startTool(const QStringList& arguments) {
    auto* process = new QProcess(this);
    // The password reaches the child through PELVANO_PASSWORD. PELVANO_LIBRARY is removed from the
    // inherited environment, and the child's error output is forwarded to the test's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PELVANO_PASSWORD"), QString::fromLatin1(kTestPasswordText));
    environment.remove(QStringLiteral("PELVANO_LIBRARY"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(qEnvironmentVariable("PELVANO_DAN"), arguments);
    return process;
}

// The second acquire waits up to 100 ms and then fails. Its error names the busy archive by its
// native path. Releasing the first lock with reset lets the next acquire succeed.
void ArchiveLockTest::aSecondHolderWaitsAndIsToldTheArchiveIsBusy() {
    auto first = ArchiveLock::acquire(archivePath());
    QVERIFY(first);
    QString error;
    QVERIFY(!ArchiveLock::acquire(archivePath(), &error, 100ms));
    QVERIFY2(error.contains(QLatin1String("is busy")), qPrintable(error));
    QVERIFY(error.contains(QDir::toNativeSeparators(archivePath())));
    first.reset();
    QVERIFY(ArchiveLock::acquire(archivePath(), &error, 100ms));
}

// An empty lock file written beforehand stands for one left behind. acquire takes it over within
// the wait, and the file is removed when the lock leaves its scope.
void ArchiveLockTest::lockFileGoesWithItsHolderAndALeftOneIsTakenOver() {
    const QString lockPath = ArchiveLock::lockPathOf(archivePath());
    QCOMPARE(lockPath, archivePath() + QStringLiteral(".lock"));
    // A writer that was killed leaves its lock file, but no lock on it.
    writeBytes(lockPath, QByteArray());
    {
        auto lock = ArchiveLock::acquire(archivePath(), nullptr, 100ms);
        QVERIFY(lock);
        QVERIFY(QFile::exists(lockPath));
    }
    QVERIFY(!QFile::exists(lockPath));
}

// One row per ContentArchive method that writes, each run while another holder keeps the lock.
void ArchiveLockTest::everyWriterTakesTheLock_data() {
    QTest::addColumn<std::function<bool(ContentArchive&)>>("write");
    QTest::newRow("addEntry") << std::function<bool(ContentArchive&)>([](ContentArchive& a) {
        return a.addEntry(QStringLiteral("Yeni"), syntheticDocument(100, 9), testPassword());
    });
    QTest::newRow("deleteEntries") << std::function<bool(ContentArchive&)>(
        [](ContentArchive& a) { return a.deleteEntries({QStringLiteral("Belge 1")}); });
}

// The holder here stands for another program's writer; the writer gives up after its wait.
void ArchiveLockTest::everyWriterTakesTheLock() {
    // Three entries exist so that deleting "Belge 1" has a real target.
    QFETCH(std::function<bool(ContentArchive&)>, write);
    writeArchive(3);
    const QByteArray before = readBytes(archivePath());
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    const auto holder = ArchiveLock::acquire(archivePath());
    QVERIFY(holder);
    // The write gives up after its own wait, reports "is busy" and leaves the file byte for byte
    // as before.
    QVERIFY(!write(archive));
    QVERIFY2(archive.errorString().contains(QLatin1String("is busy")),
             qPrintable(archive.errorString()));
    QCOMPARE(readBytes(archivePath()), before);
}

// ArchiveRewrite::open takes the lock and keeps it through write. The callback supplies the new
// data for "Belge 2". Only commit releases the lock.
void ArchiveLockTest::aRewriteHoldsTheLockUntilItsCommit() {
    writeArchive(3);
    auto rewrite = ArchiveRewrite::open(archivePath());
    QVERIFY(rewrite);
    QVERIFY(!ArchiveLock::acquire(archivePath(), nullptr, 50ms));
    QVERIFY(rewrite->write({QStringLiteral("Belge 2")}, testPassword(),
                           [](const QString&, QString*) { return syntheticDocument(300, 99); }));
    QVERIFY(!ArchiveLock::acquire(archivePath(), nullptr, 50ms));
    QVERIFY(rewrite->commit());
    // The lock acquired here is a temporary destroyed at the end of the statement. That removes
    // its lock file before leftovers is checked.
    QVERIFY(ArchiveLock::acquire(archivePath(), nullptr, 50ms));
    QVERIFY(leftovers().isEmpty());
}

// Without the lock both programs read the same old directory and the later rename drops the
// other's entry.
void ArchiveLockTest::twoProgramsAddingAtOnceKeepBothEntries() {
    // The two adds in each trial run at once and must each find the other's entry in the final
    // archive. 20 trials give the race many chances to show.
    writeArchive(600);
    const QString document = folder_->filePath(QStringLiteral("belge.rtf"));
    writeBytes(document, syntheticDocument(3000, 7));
    constexpr int kTrials = 20;
    for (int trial = 0; trial < kTrials; ++trial) {
        const QString first = QStringLiteral("Birinci %1").arg(trial);
        const QString second = QStringLiteral("İkinci %1").arg(trial);
        std::unique_ptr<QProcess> one(
            startTool({QStringLiteral("add"), archivePath(), first, document}));
        std::unique_ptr<QProcess> two(
            startTool({QStringLiteral("add"), archivePath(), second, document}));
        // Each process gets up to 60 seconds. Both must finish, and both must exit with 0.
        QVERIFY(one->waitForFinished(60000) && two->waitForFinished(60000));
        QCOMPARE(one->exitCode(), 0);
        QCOMPARE(two->exitCode(), 0);
        ContentArchive archive(folder_->path());
        QVERIFY(archive.openPath(archivePath()));
        QVERIFY2(archive.contains(first) && archive.contains(second),
                 qPrintable(QStringLiteral("trial %1").arg(trial)));
    }
    QVERIFY(leftovers().isEmpty());
}

void ArchiveLockTest::aWriteAfterAKilledOneLeavesNoTemporaryFile() {
    writeArchive(20);
    // Data that does not compress keeps the writer busy long enough to be caught writing.
    const QString large = folder_->filePath(QStringLiteral("buyuk.bin"));
    // 48 MiB of incompressible data.
    writeBytes(large, binaryData(48 * 1024 * 1024));
    std::unique_ptr<QProcess> writer(
        startTool({QStringLiteral("add"), archivePath(), QStringLiteral("Büyük"), large}));
    // Polls for up to 60 seconds until the writer's temporary file appears or the writer has
    // exited. Only the first case shows the writer in the middle of a write.
    QTRY_VERIFY_WITH_TIMEOUT(!leftovers().filter(QLatin1String(".pelvano-tmp-")).isEmpty() ||
                                 writer->state() == QProcess::NotRunning,
                             60000);
    writer->kill();
    writer->waitForFinished(10000);
    // If the writer finished before it was caught, the test cannot show cleanup after a kill, so
    // it fails here.
    QVERIFY2(!leftovers().filter(QLatin1String(".pelvano-tmp-")).isEmpty(),
             "the writer was not caught in the middle of its write");

    const QString small = folder_->filePath(QStringLiteral("kucuk.rtf"));
    writeBytes(small, syntheticDocument(500, 3));
    // The next add must take over the killed writer's lock file and remove its temporary file.
    std::unique_ptr<QProcess> next(
        startTool({QStringLiteral("add"), archivePath(), QStringLiteral("Sonraki"), small}));
    QVERIFY(next->waitForFinished(120000));
    QCOMPARE(next->exitCode(), 0);
    QCOMPARE(leftovers(), QStringList());
    ContentArchive archive(folder_->path());
    QVERIFY(archive.openPath(archivePath()));
    // 20 entries from writeArchive plus "Sonraki" make 21. "Büyük" is absent because its writer
    // was killed before replacing the archive.
    QCOMPARE(archive.listEntries().size(), 21);
    QVERIFY(!archive.contains(QStringLiteral("Büyük")));
    QCOMPARE(archive.extractEntry(QStringLiteral("Belge 19"), testPassword()),
             syntheticDocument(2000, 19));
}

QTEST_GUILESS_MAIN(ArchiveLockTest)
#include "test_archive_lock.moc"
