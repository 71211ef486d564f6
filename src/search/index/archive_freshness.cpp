/*
 * Decides whether an archive's indexed rows still describe the file on disk. It first compares the
 * file identity with the stored record. For a record not marked trusted, it then compares every
 * indexed title and stamp with the archive's central directory.
 */
#include "archive_freshness.h"

#include "archive_record.h"
#include "archive_stamp.h"

#include <QDir>

namespace pelvano::search::index {
namespace {

bool directoryMatchesIndex(Connection& db, const QString& archive, const ArchiveStamp& stamp) {
    Statement read(db.handle(), "SELECT title, stamp FROM entries WHERE archive = ?1");
    read.bind(1, archive);
    qsizetype rows = 0;
    int code = SQLITE_ROW;
    while ((code = read.step()) == SQLITE_ROW) {
        ++rows;
        const auto entry = stamp.entries.constFind(read.text(0));
        if (entry == stamp.entries.cend() || *entry != read.blob(1))
            return false;
    }
    // Every indexed row must match a listed entry and the counts must agree, so an archive that
    // gained an entry is stale too. A step error ends the loop with a code other than SQLITE_DONE,
    // which also counts as stale.
    return code == SQLITE_DONE && rows == stamp.titles.size();
}

} // namespace

bool isArchiveFresh(Connection& db, const QString& folder, const QString& archive) {
    const QString path = QDir(folder).filePath(archive);
    const std::optional<ArchiveRecord> record = readArchiveRecord(db, archive);
    const std::optional<content::FileIdentity> now = fileIdentity(path);
    if (!record || record->file != now)
        return false;
    if (record->trusted)
        return true;
    QString unused;
    // The reason is discarded, because an unreadable archive simply counts as not fresh. The
    // stamp's identity is compared again, since the file may have changed between the two reads.
    const std::optional<ArchiveStamp> stamp = readArchiveStamp(path, &unused);
    return stamp && stamp->file == now && directoryMatchesIndex(db, archive, *stamp);
}

} // namespace pelvano::search::index
