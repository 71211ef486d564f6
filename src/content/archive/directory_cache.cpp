/*
 * Keeps archive directories per path in one table. directory() first gets the path's slot from
 * slotFor, which stamps it as most recently used. It then reads under that slot's own mutex, so
 * concurrent callers for one path wait for a single read. Finally it reports the kept title count
 * to account, which keeps the running total and evicts other paths, least recently used first. The
 * table mutex guards only the table and counters and is never held during a read.
 */
#include "directory_cache.h"

#include "content/log.h"

namespace pelvano::content {

namespace {

// A dozen large archives: a title of 56 characters with its name bytes and lookup takes about
// 260 bytes, so this is some 50 MB at most.
constexpr qsizetype kSharedTitleBudget = 200'000;

} // namespace

DirectoryCache::DirectoryCache(qsizetype titleBudget) : titleBudget_(titleBudget) {}

DirectoryCache& DirectoryCache::shared() {
    static DirectoryCache cache(kSharedTitleBudget);
    return cache;
}

std::shared_ptr<const ArchiveDirectory>
DirectoryCache::directory(const QString& path, const FileIdentity& identity, const Read& read) {
    const std::shared_ptr<Slot> slot = slotFor(path);
    const std::lock_guard reading(slot->reading);
    if (slot->directory && slot->identity == identity)
        return slot->directory;
    // The clock is read before the directory, so a file modified during the read still counts as
    // recent and is not kept.
    const qint64 readAt = systemClockNanoseconds();
    std::shared_ptr<const ArchiveDirectory> directory = read();
    const bool keep = directory && !identity.isRecentAt(readAt);
    if (directory)
        qCDebug(lcContent).noquote()
            << "Read the directory of" << path << "with" << directory->size() << "titles"
            << (keep ? "and kept it" : "(not kept: modified just before)");
    slot->identity = identity;
    slot->directory = keep ? directory : nullptr;
    // A count of zero erases the path's table entry, so a failed or unkept read frees its place;
    // the slot itself lives on while callers hold it.
    account(path, slot, keep ? directory->size() : 0);
    return directory;
}

std::shared_ptr<DirectoryCache::Slot> DirectoryCache::slotFor(const QString& path) {
    const std::lock_guard lock(mutex_);
    Kept& kept = kept_[path];
    if (!kept.slot)
        kept.slot = std::make_shared<Slot>();
    kept.lastUse = ++uses_;
    return kept.slot;
}

void DirectoryCache::account(const QString& path, const std::shared_ptr<Slot>& slot,
                             qsizetype titles) {
    const std::lock_guard lock(mutex_);
    const auto found = kept_.find(path);
    // The slot may have been dropped meanwhile; what it holds is then no longer counted.
    if (found == kept_.end() || found->slot != slot)
        return;
    titles_ += titles - found->titles;
    found->titles = titles;
    if (titles == 0) {
        kept_.erase(found);
        return;
    }
    // The path just accounted is never evicted, so one large directory may exceed the budget
    // alone. For example, with a budget of 200,000, adding 150,000 titles beside an older 100,000
    // drops the older one.
    while (titles_ > titleBudget_ && kept_.size() > 1) {
        auto oldest = kept_.end();
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (it.key() != path && (oldest == kept_.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        }
        qCDebug(lcContent).noquote() << "Dropped the directory of" << oldest.key();
        titles_ -= oldest->titles;
        kept_.erase(oldest);
    }
}

} // namespace pelvano::content
