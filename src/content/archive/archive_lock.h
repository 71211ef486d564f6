#pragma once

#include "file_lock.h"

#include <QString>

#include <chrono>
#include <memory>

namespace pelvano::content {

// The exclusive right to rewrite one archive file, taken by every writer (in this process or
// another) before it reads the directory it starts from, and held until its new version is
// renamed into place or given up; two writers starting from the same version would otherwise
// lose one of their changes. Readers never take it.
//
// It is an flock on the file "NAME.lock" beside the archive (beside a symbolic link's final
// target, the file that is rewritten). The kernel drops it when its holder dies, so the lock
// of a killed writer is taken over at once; the holder removes the file when it lets go.
// Taking the lock also refuses an archive that may not be replaced (checkReplaceable) and
// removes the temporary files that killed writers of the archive left.
class ArchiveLock {
public:
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    // Waits up to `wait` while another writer holds the lock; after that nothing, with
    // "… is busy …" in *error. Nothing too when the lock file cannot be made.
    static std::unique_ptr<ArchiveLock> acquire(const QString& archivePath,
                                                QString* error = nullptr,
                                                std::chrono::milliseconds wait = kDefaultWait);
    ~ArchiveLock();
    ArchiveLock(const ArchiveLock&) = delete;
    ArchiveLock& operator=(const ArchiveLock&) = delete;

    // The file the write replaces: the archive, or the final target of a link to it.
    const QString& target() const { return target_; }
    static QString lockPathOf(const QString& target);

private:
    ArchiveLock(QString target, std::unique_ptr<FileLock> lock);

    QString target_;
    std::unique_ptr<FileLock> lock_;
};

} // namespace pelvano::content
