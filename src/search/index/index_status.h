#pragma once

#include "index_database.h"

#include <QString>

#include <vector>

// How far the index of a program folder can be trusted, archive by archive.
namespace pelvano::search::index {

enum class ArchiveState {
    Fresh,   // indexed as the file is now: searches answer from the index
    Stale,   // indexed, but the file changed since: searches scan it
    Missing, // never indexed: searches scan it
};

struct ArchiveStatus {
    QString archive;
    ArchiveState state = ArchiveState::Missing;
};

// Every indexed archive in the order the indexer visits them; all missing without an index.
std::vector<ArchiveStatus> indexStatus(const IndexFile& file);

} // namespace pelvano::search::index
