// The index is derived data: damaged, foreign, unwritable or half-written, it never makes a
// search answer wrongly, and it is kept from other users of the machine.
#include "index_comparison.h"
#include "index_fixture.h"

#include "support/writable_folder.h"

#include "search/scan/search_terms.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace pelvano;
using namespace pelvano::testing;
using search::MatchMode;

namespace {

// Each text is split on '+' by splitSearchTerms before searching. The queries cover whole words,
// the dotted capital İ, which must fold like the library's own text, pieces cut from inside words,
// and a pair whose second term "zzqx" exercises All and Any differently.
const QStringList kQueries{QStringLiteral("vergi+kanun"), QStringLiteral("İSTİSNA"),
                           QStringLiteral("rgi+ka"), QStringLiteral("gümrük+zzqx")};

// Every query in both modes finds what the scans find; *answered: how many archives the
// index answered for.
void checkQueries(const IndexFixture& fixture, int* answered = nullptr) {
    for (const QString& text : kQueries) {
        for (const MatchMode mode : {MatchMode::All, MatchMode::Any}) {
            const auto result = fixture.search(search::splitSearchTerms(text), mode);
            const QString difference = differenceFromScan(fixture, text, mode, result);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            // The count is overwritten on every search, so it ends as the count from the last
            // query searched in Any mode.
            if (answered)
                *answered = result.answeredByIndex;
        }
    }
}

int answeredByIndex(const IndexFixture& fixture) {
    // -1 stays only if a comparison failed: QVERIFY2 returns from checkQueries before the count is
    // written.
    int answered = -1;
    checkQueries(fixture, &answered);
    return answered;
}

int allArchives() {
    // The number of archives the index covers. A result equal to it means the index answered for
    // every archive and none was left to a scan.
    return int(search::index::indexedArchives().size());
}

void overwrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate drops the old contents, so the file holds exactly the given bytes. A failed open
    // records a test failure and returns before anything is written.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

mode_t modeOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    // The mask keeps only the permission bits and drops the file-type bits. A folder with mode
    // 040700 gives 0700, and a plain file with 0100600 gives 0600. The return value of stat is
    // ignored, so a path that cannot be read yields 0 from the zeroed struct.
    return status.st_mode & 0777;
}

} // namespace

class IndexSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void indexIsTheOwnersAlone() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(5, 1000);
        QVERIFY(fixture.index().failure.isEmpty());
        // 0700 on the cache folder and 0600 on the file leave reading and writing to the owning
        // user alone.
        QCOMPARE(modeOf(fixture.cache()), mode_t(0700));
        QCOMPARE(modeOf(fixture.file().path()), mode_t(0600));
    }

    void damagedIndexIsSetAsideAndRebuilt() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(20, 1500);
        QVERIFY(fixture.index().failure.isEmpty());
        QByteArray garbage(64 * 1024, 'x');
        // The file begins with the text that opens an SQLite database file and is otherwise junk,
        // so it is not rejected for its header alone. Every archive must still fall back to a
        // scan.
        garbage.replace(0, 16, "SQLite format 3");
        overwrite(fixture.file().path(), garbage);
        QCOMPARE(answeredByIndex(fixture), 0);

        const auto report = fixture.index();
        QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));
        QCOMPARE(report.archivesChanged, int(fixture.archives().size()));
        // The damaged file is moved aside under this suffix instead of being deleted, and a new
        // index is built in its place.
        QVERIFY(QFile::exists(fixture.file().path() + QStringLiteral(".set-aside")));
        QCOMPARE(answeredByIndex(fixture), allArchives());
    }

    void indexOfAnotherLibraryIsNotUsed() {
        IndexFixture other;
        other.writeSyntheticLibrary(20, 1500);
        QVERIFY(other.index().failure.isEmpty());
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(25, 1200);
        // The fixture has not indexed yet, so its cache folder may not exist; the copy needs the
        // folder first.
        QDir().mkpath(fixture.cache());
        QVERIFY(QFile::copy(other.file().path(), fixture.file().path()));
        // An index built from another library must not answer at all: 0 archives, all of them
        // scanned.
        QCOMPARE(answeredByIndex(fixture), 0);
        QVERIFY(fixture.index().failure.isEmpty());
        QCOMPARE(answeredByIndex(fixture), allArchives());
    }

    void readOnlyCacheLeavesSearchingCorrect() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(20, 1500);
        QVERIFY(QDir().mkpath(fixture.cache()));
        QVERIFY(setFolderWritable(fixture.cache(), false));
        const auto report = fixture.index();
        // Writing is restored before any check, so a failing QVERIFY cannot leave a folder behind
        // that cannot be cleaned up.
        QVERIFY(setFolderWritable(fixture.cache(), true));
        QVERIFY(!report.failure.isEmpty());
        QCOMPARE(answeredByIndex(fixture), 0);
    }

    // A disk that fills while the index is written (a file-size limit stands in for it):
    // indexing stops with its reason, the archives it did not finish are scanned, and once
    // there is room the next run completes the index.
    void fullDiskStopsIndexingAndSearchingStaysCorrect() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(150, 3000);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child process gets its cache root set to the folder that holds fixture.cache(), so
        // the tool writes into the fixture's cache.
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), QFileInfo(fixture.cache()).path());
        QProcess indexer;
        indexer.setProcessEnvironment(environment);
        indexer.setChildProcessModifier([] {
            ::signal(SIGXFSZ, SIG_IGN);
            // Runs in the child before it starts the tool. With SIGXFSZ ignored, a write past the
            // limit fails with an error instead of killing the process. The limit is 512 KiB,
            // 524288 bytes, per file.
            const rlimit limit{512 * 1024, 512 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        indexer.start(fixture.toolPath(),
                      {QStringLiteral("--library"), fixture.library(), QStringLiteral("index")});
        QVERIFY(indexer.waitForFinished(120000));
        // Exit code 1 together with the message on stderr is how the tool reports a run that it
        // stopped.
        QCOMPARE(indexer.exitCode(), 1);
        QVERIFY2(indexer.readAllStandardError().contains("indexing stopped"), "the reason is told");
        const int answered = answeredByIndex(fixture);
        // Part of the index was written before the limit was hit. Fewer archives are answered by
        // it, and the rest are scanned with the same results.
        QVERIFY(answered < allArchives());
        // Without the size limit, an in-process run finishes what the stopped run left.
        QVERIFY(fixture.index().failure.isEmpty());
        QCOMPARE(answeredByIndex(fixture), allArchives());
    }

    void killedIndexerNeverLeavesWrongAnswers() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(150, 3000);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), QFileInfo(fixture.cache()).path());
        std::mt19937 random(5);
        for (int round = 0; round < 6; ++round) {
            QProcess indexer;
            indexer.setProcessEnvironment(environment);
            QStringList arguments{QStringLiteral("--library"), fixture.library(),
                                  QStringLiteral("index")};
            // Odd rounds (1, 3 and 5) pass --rebuild, so kills also land while a rebuild is
            // running.
            if (round % 2)
                arguments << QStringLiteral("--rebuild");
            indexer.start(fixture.toolPath(), arguments);
            QVERIFY(indexer.waitForStarted());
            // A wait of 0 to 399 ms from a seeded generator puts the kill at different points of
            // the write, and the same points on every run of the test.
            QTest::qWait(int(random() % 400));
            indexer.kill();
            indexer.waitForFinished();
            // After each kill, whatever state the index was left in, searching must still match
            // the scans.
            checkQueries(fixture);
        }
        QVERIFY(fixture.index().failure.isEmpty());
        QCOMPARE(answeredByIndex(fixture), allArchives());
    }
};

QTEST_GUILESS_MAIN(IndexSafetyTest)
#include "test_index_safety.moc"
