/*
 * Builds the lock-file path from a folder and tries, without waiting, to take the lock that allows
 * one run per user. The held lock stays in lock_ until the object is destroyed.
 */
#include "single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace pelvano::app {

SingleInstance::SingleInstance(const QString& folder)
    : path_(QDir(folder).filePath(QString::fromLatin1(kLockName))) {}

SingleInstance::Outcome SingleInstance::acquire() {
    content::FileLock::Failure failure = content::FileLock::Failure::None;
    // A zero wait makes the attempt return at once instead of waiting for another run to release
    // the lock.
    lock_ = content::FileLock::acquire(path_, std::chrono::milliseconds::zero(), &failure);
    if (lock_)
        return Outcome::Acquired;
    // Only Held means another process has the lock. Every other failure, including one left at
    // None, counts as Unavailable.
    return failure == content::FileLock::Failure::Held ? Outcome::HeldElsewhere
                                                       : Outcome::Unavailable;
}

QString SingleInstance::defaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace pelvano::app
