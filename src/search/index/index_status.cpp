/*
 * Classifies each indexed archive as fresh, stale or missing by its record in the index.
 */
#include "index_status.h"

#include "archive_freshness.h"
#include "archive_record.h"
#include "library_archives.h"

namespace pelvano::search::index {

std::vector<ArchiveStatus> indexStatus(const IndexFile& file) {
    QString unused;
    // The reason for a failed open is dropped; with no connection every archive stays Missing.
    std::optional<Connection> db = openIndex(file, OpenMode::Read, &unused);
    std::vector<ArchiveStatus> statuses;
    for (const IndexedArchive& archive : indexedArchives()) {
        const std::optional<ArchiveRecord> record =
            db ? readArchiveRecord(*db, archive.name) : std::nullopt;
        ArchiveState state = ArchiveState::Missing;
        // A record makes the archive Fresh or Stale by whether its file still matches what was
        // indexed.
        if (record)
            state = isArchiveFresh(*db, file.programFolder, archive.name) ? ArchiveState::Fresh
                                                                          : ArchiveState::Stale;
        statuses.push_back({archive.name, state});
    }
    return statuses;
}

} // namespace pelvano::search::index
