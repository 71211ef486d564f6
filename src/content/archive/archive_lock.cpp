/*
 * Takes the write lock of an archive. The path is first turned into the file that a write
 * replaces, and the flock is taken on that file's lock name. Only once the lock is held is the
 * archive checked for being replaceable and its leftover temporaries removed.
 */
#include "archive_lock.h"

#include "atomic_file_write.h"
#include "content/error_reason.h"

#include <QDir>

namespace pelvano::content {

ArchiveLock::ArchiveLock(QString target, std::unique_ptr<FileLock> lock)
    : target_(std::move(target)), lock_(std::move(lock)) {}

ArchiveLock::~ArchiveLock() = default;

QString ArchiveLock::lockPathOf(const QString& target) {
    return target + QStringLiteral(".lock");
}

std::unique_ptr<ArchiveLock> ArchiveLock::acquire(const QString& archivePath, QString* error,
                                                  std::chrono::milliseconds wait) {
    QString target = replacementTarget(archivePath);
    FileLock::Failure failure = FileLock::Failure::None;
    QString reason;
    auto fileLock = FileLock::acquire(lockPathOf(target), wait, &failure, &reason);
    if (!fileLock) {
        // Held means another writer outlasted the wait. With kDefaultWait of 5000 ms the message
        // reads "after 5 s".
        if (failure == FileLock::Failure::Held)
            setError(error,
                     QStringLiteral("%1 is busy: another writer is still changing it after %2 s")
                         .arg(QDir::toNativeSeparators(target))
                         .arg(double(wait.count()) / 1000.0));
        else
            setError(error, QStringLiteral("%1 cannot be locked for writing: %2")
                                .arg(QDir::toNativeSeparators(target), reason));
        return nullptr;
    }
    // The object exists before the check, so a refusal destroys it here and the lock is given up
    // with it.
    std::unique_ptr<ArchiveLock> lock(new ArchiveLock(std::move(target), std::move(fileLock)));
    if (!checkReplaceable(lock->target(), error))
        return nullptr;
    // Temporaries are removed only while the lock is held, so no live writer's staged file is
    // taken for one a killed writer left.
    removeStaleTemporaries(lock->target());
    return lock;
}

} // namespace pelvano::content
