#pragma once

#include "archive_directory.h"
#include "file_identity.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

namespace pelvano::content {

// Archive directories by path, so that opening an archive again (another window, another
// worker thread, the same window after listing it) does not read its directory again. A kept
// directory serves only while the file at the path has the identity it was read from; one read
// from a file modified just before is not kept, since a change in the same timestamp tick
// would go unseen. Safe to use from any thread; readers of one uncached path wait for one
// reading of it rather than each reading it.
class DirectoryCache {
public:
    using Read = std::function<std::shared_ptr<const ArchiveDirectory>()>;

    // Directories beyond `titleBudget` titles in all are dropped, least recently used first.
    explicit DirectoryCache(qsizetype titleBudget);
    DirectoryCache(const DirectoryCache&) = delete;
    DirectoryCache& operator=(const DirectoryCache&) = delete;

    // The directory of the file at `path` whose identity is `identity`: the kept one, or what
    // `read` returns (null when the file holds no readable directory; that is not kept).
    std::shared_ptr<const ArchiveDirectory>
    directory(const QString& path, const FileIdentity& identity, const Read& read);

    // The cache every archive of the process shares: it holds only what the files say, keyed
    // by their identity, so sharing it cannot make two users see different things.
    static DirectoryCache& shared();

private:
    struct Slot {
        std::mutex reading;
        FileIdentity identity;
        std::shared_ptr<const ArchiveDirectory> directory;
    };
    struct Kept {
        std::shared_ptr<Slot> slot;
        qsizetype titles = 0;
        quint64 lastUse = 0;
    };

    std::shared_ptr<Slot> slotFor(const QString& path);
    void account(const QString& path, const std::shared_ptr<Slot>& slot, qsizetype titles);

    const qsizetype titleBudget_;
    std::mutex mutex_;
    QHash<QString, Kept> kept_;
    qsizetype titles_ = 0;
    quint64 uses_ = 0;
};

} // namespace pelvano::content
