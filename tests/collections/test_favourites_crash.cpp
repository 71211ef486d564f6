#include "collections/stores/favourites_archive.h"
#include "content/archive/content_archive.h"
#include "support/synthetic_archive.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace pelvano;
using collections::FavouritesArchive;
using Contents = QMap<QString, QByteArray>;

namespace {

const content::ArchivePassword kPassword(QByteArrayLiteral("Ab3dEf7h Kl9mNp2q"));
const QString kFavourites = QStringLiteral("populer.dan");
constexpr int kEntries = 5000;
constexpr int kKillsPerOperation = 10;
constexpr std::chrono::seconds kNoKill(120);

// Every entry of the archive with its text, read with a fresh archive object; an entry that
// does not extract reads as "unreadable".
Contents readAll(const QString& folder) {
    content::ContentArchive archive(folder);
    Contents entries;
    if (!archive.openArchive(kFavourites))
        return {{QStringLiteral("archive"), QByteArrayLiteral("unreadable")}};
    for (const QString& title : archive.listEntries())
        entries.insert(title, archive.extractEntry(title, kPassword).value_or("unreadable"));
    return entries;
}

QString addedName(int n) {
    return QStringLiteral("EKLENEN - %1").arg(n);
}

QByteArray addedDocument(int n) {
    return QByteArrayLiteral("{\\rtf1 eklenen ") + QByteArray::number(n) +
           QByteArrayLiteral("\\par}");
}

struct ChildRun {
    std::chrono::microseconds time;
    bool finished; // exited by itself with success
};

// Runs the change in a child process, killed with SIGKILL once `delay` has passed unless it
// has ended by then.
ChildRun runKilled(const std::function<bool()>& change, std::chrono::microseconds delay) {
    QElapsedTimer clock;
    clock.start();
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(change() ? 0 : 1);
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::nanoseconds(clock.nsecsElapsed()) < delay)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    return {std::chrono::microseconds(clock.nsecsElapsed() / 1000),
            WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

} // namespace

// A child process writing the favourites is killed at moments spread over its run and a
// little past it: after each kill the archive holds exactly the entries before or after the
// change, every one of them extracting, and what the killed writes left behind harms no
// later write.
class TestFavouritesCrash : public QObject {
    Q_OBJECT
private slots:
    void killedWritesLeaveTheOldOrTheNewArchive();
};

void TestFavouritesCrash::killedWritesLeaveTheOldOrTheNewArchive() {
    QTemporaryDir dir;
    const QString path = dir.filePath(kFavourites);
    QVERIFY(testing::writeSyntheticArchive(path, kEntries, 600, kPassword));
    const QByteArray description = QByteArrayLiteral("{\\rtf1 Popüler hakkında\\par}");
    {
        content::ContentArchive archive(dir.path());
        QVERIFY(archive.openArchive(kFavourites));
        QVERIFY(archive.addEntry(collections::favouritesDescriptionName(), description, kPassword));
    }
    const QString full = dir.filePath(QStringLiteral("full.copy"));
    QVERIFY(QFile::copy(path, full));
    Contents expected = readAll(dir.path());
    QCOMPARE(expected.size(), kEntries + 1);
    const Contents fullContents = expected;

    const auto add = [&dir](int n) {
        return [&dir, n] {
            content::ContentArchive archive(dir.path());
            return FavouritesArchive(archive, kFavourites, kPassword)
                .add(addedName(n), addedDocument(n));
        };
    };
    const auto empty = [&dir] {
        content::ContentArchive archive(dir.path());
        return FavouritesArchive(archive, kFavourites, kPassword).keepOnlyDescription().has_value();
    };

    // How long a change takes when nothing stops it, so the kills spread over its run.
    const ChildRun whole = runKilled(add(0), kNoKill);
    QVERIFY(whole.finished);
    const std::chrono::microseconds addTime = whole.time;
    expected.insert(addedName(0), addedDocument(0));
    QCOMPARE(readAll(dir.path()), expected);

    int finished = 0;
    for (int k = 1; k <= kKillsPerOperation; ++k) {
        runKilled(add(k), addTime * k * 6 / (5 * kKillsPerOperation));
        Contents after = expected;
        after.insert(addedName(k), addedDocument(k));
        const Contents found = readAll(dir.path());
        QVERIFY2(found == expected || found == after, qPrintable(QStringLiteral("add %1").arg(k)));
        finished += found == after ? 1 : 0;
        expected = found;
    }
    qInfo("adds: %d of %d finished before the kill", finished, kKillsPerOperation);

    QVERIFY(QFile::remove(path) && QFile::copy(full, path));
    const Contents emptied{{collections::favouritesDescriptionName(), description}};
    const ChildRun wholeEmptying = runKilled(empty, kNoKill);
    QVERIFY(wholeEmptying.finished);
    const std::chrono::microseconds emptyTime = wholeEmptying.time;
    QCOMPARE(readAll(dir.path()), emptied);
    finished = 0;
    for (int k = 1; k <= kKillsPerOperation; ++k) {
        QVERIFY(QFile::remove(path) && QFile::copy(full, path));
        runKilled(empty, emptyTime * k * 6 / (5 * kKillsPerOperation));
        const Contents found = readAll(dir.path());
        QVERIFY2(found == fullContents || found == emptied,
                 qPrintable(QStringLiteral("emptying %1").arg(k)));
        finished += found == emptied ? 1 : 0;
    }
    qInfo("emptyings: %d of %d finished before the kill", finished, kKillsPerOperation);

    // Temporary files of killed writes may stay beside the archive; later writes still work.
    QVERIFY(QFile::remove(path) && QFile::copy(full, path));
    QVERIFY(runKilled(add(99), kNoKill).finished);
    Contents last = fullContents;
    last.insert(addedName(99), addedDocument(99));
    QCOMPARE(readAll(dir.path()), last);
}

QTEST_GUILESS_MAIN(TestFavouritesCrash)
#include "test_favourites_crash.moc"
