#include "single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace pelvano::app {

SingleInstance::SingleInstance(const QString& folder)
    : lock_(QDir(folder).filePath(QString::fromLatin1(kLockName))) {
    // The lock lives as long as the process; only a dead owner makes it stale, never age.
    lock_.setStaleLockTime(0);
}

SingleInstance::Outcome SingleInstance::acquire() {
    if (lock_.tryLock(0))
        return Outcome::Acquired;
    return lock_.error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere
                                                       : Outcome::Unavailable;
}

QString SingleInstance::defaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace pelvano::app
