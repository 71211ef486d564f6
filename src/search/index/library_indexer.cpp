/*
 * Runs one indexing pass. It readies the cache folder, takes the index's lock file without
 * waiting, opens the index for writing and clears it for a rebuild. It then refreshes archive by
 * archive through one IndexWriter sharing one WordSet. A stop, a storage error or a failed setup
 * ends the pass early, with the reason in the report.
 */
#include "library_indexer.h"

#include "archive_indexer.h"
#include "index_location.h"
#include "library_archives.h"
#include "search/log.h"

#include "content/archive/file_lock.h"

namespace pelvano::search::index {
namespace {

bool forgetEverything(Connection& db) {
    // One immediate transaction empties every table and sends the full-text table its delete-all
    // command; on any error the rollback leaves the old index whole.
    if (db.exec("BEGIN IMMEDIATE; DELETE FROM entries; DELETE FROM texts; DELETE FROM archives; "
                "DELETE FROM vocabulary; INSERT INTO words(words) VALUES ('delete-all'); COMMIT"))
        return true;
    db.exec("ROLLBACK");
    return false;
}

QString storageFailure(const ArchiveRefreshResult& result) {
    // The low byte of an extended SQLite code is its primary code, so every kind of SQLITE_FULL
    // reads as a full disk.
    if ((result.sqliteCode & 0xff) == SQLITE_FULL)
        return QStringLiteral("The disk is full; indexing stopped");
    return QStringLiteral("The index could not be written (%1); indexing stopped")
        .arg(result.reason);
}

} // namespace

IndexRunReport runIndexing(const IndexRun& run, const std::atomic_bool* stop,
                           const IndexProgress& progress) {
    IndexRunReport report;
    QString error;
    // The folder comes first because the lock file lives in it.
    if (!prepareIndexFolder(run.file.cacheFolder, &error)) {
        report.failure = error;
        return report;
    }
    content::FileLock::Failure held = content::FileLock::Failure::None;
    // A zero wait fails at once when the lock is held; the lock is kept until the function
    // returns, so it covers the whole pass.
    const auto lock = content::FileLock::acquire(run.file.path() + QStringLiteral(".lock"),
                                                 std::chrono::milliseconds::zero(), &held);
    if (!lock) {
        report.anotherWriter = held == content::FileLock::Failure::Held;
        report.failure = held == content::FileLock::Failure::Held
                             ? QStringLiteral("Another process is updating this index")
                             : QStringLiteral("The index folder cannot be written");
        return report;
    }
    std::optional<Connection> db = openIndex(run.file, OpenMode::Write, &error);
    if (!db) {
        report.failure = error;
        return report;
    }
    if (run.rebuild && !forgetEverything(*db)) {
        report.failure = db->lastError();
        return report;
    }
    WordSet known;
    IndexWriter writer{*db, known};
    const std::vector<IndexedArchive> archives = indexedArchives();
    for (const IndexedArchive& archive : archives) {
        if (stop && stop->load()) {
            report.stopped = true;
            break;
        }
        // Each archive is read with the password its role has in the settings.
        const ArchiveRefreshResult result = refreshArchive(
            writer, run.file.programFolder, archive, run.settings.password(archive.role), stop);
        // Counted before the outcome, so an unreadable or stopped archive counts too.
        ++report.archives;
        switch (result.error) {
        case RefreshError::None:
            report.archivesChanged += result.refresh.changed ? 1 : 0;
            report.entriesRead += result.refresh.entriesRead;
            report.entriesDropped += result.refresh.entriesDropped;
            break;
        case RefreshError::Unreadable:
            report.unreadable.append(archive.name + QStringLiteral(": ") + result.reason);
            break;
        case RefreshError::Stopped:
            report.stopped = true;
            return report;
        case RefreshError::Storage:
            report.failure = storageFailure(result);
            qCWarning(lcSearch) << "Full-text indexing stopped:" << report.failure;
            return report;
        }
        // Progress is reported only after archives that ended normally or were unreadable; with
        // 129 archives, the calls run from (1, 129) to (129, 129).
        if (progress)
            progress(report.archives, int(archives.size()));
    }
    return report;
}

} // namespace pelvano::search::index
