#pragma once

#include "index_database.h"

#include "content/install/install_settings.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

// Brings a program folder's index up to date, archive by archive, one writer at a time.
namespace pelvano::search::index {

struct IndexRun {
    IndexFile file;
    content::InstallSettings settings;
    bool rebuild = false; // forget everything indexed and read every archive anew
};

struct IndexRunReport {
    int archives = 0;        // archives looked at
    int archivesChanged = 0; // archives whose rows were rewritten
    int entriesRead = 0;     // documents read and indexed
    int entriesDropped = 0;
    QStringList unreadable; // "NAME: reason" for archives that could not be read
    bool stopped = false;
    // Why indexing stopped early (a full disk, a read-only cache, another writer); empty when
    // it ran to its end.
    QString failure;
    bool anotherWriter = false; // the failure: another process was writing the index
};

// Called after each archive with the number done and the number in all; from the calling
// thread.
using IndexProgress = std::function<void(int done, int total)>;

// Refreshes every indexed archive whose file changed since it was indexed. `stop` (may be
// null) is read between archives and between batches of documents. Searching stays correct
// whatever happens here: an archive is either indexed as it is, or found stale and scanned.
IndexRunReport runIndexing(const IndexRun& run, const std::atomic_bool* stop,
                           const IndexProgress& progress);

} // namespace pelvano::search::index
