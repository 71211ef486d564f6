#pragma once

#include "fold_tokenizer.h"
#include "library_archives.h"
#include "sqlite_handle.h"

#include "content/archive/archive_password.h"

#include <QString>

#include <atomic>
#include <optional>

// Brings one archive's part of the index to the archive as it is now, in one transaction:
// readers see the archive's old rows or its new ones, never a mixture.
namespace pelvano::search::index {

struct ArchiveRefresh {
    bool changed = false; // the archive's rows were rewritten
    int entriesRead = 0;  // documents read and indexed anew
    int entriesDropped = 0;
};

enum class RefreshError { None, Unreadable, Stopped, Storage };

struct ArchiveRefreshResult {
    ArchiveRefresh refresh;
    RefreshError error = RefreshError::None;
    QString reason;
    int sqliteCode = SQLITE_OK; // for Storage: SQLITE_FULL and the like
};

// The connection the index is written through, and the words this run has put into the
// vocabulary table.
struct IndexWriter {
    Connection& db;
    WordSet& known;
};

// Only entries whose CRC-32 or sizes changed, new ones and ones unreadable before are read;
// an archive whose identity is the recorded one is not looked into at all. `stop` (may be
// null) is read between batches of documents: a stop rolls the archive back.
ArchiveRefreshResult refreshArchive(IndexWriter& writer, const QString& folder,
                                    const IndexedArchive& archive,
                                    const content::ArchivePassword& password,
                                    const std::atomic_bool* stop);

} // namespace pelvano::search::index
