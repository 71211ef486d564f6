#include "archive_lock.h"

#include "atomic_file_write.h"
#include "content/error_reason.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace pelvano::content {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kFirstPause{2};
constexpr milliseconds kLongestPause{50};

enum class Attempt { Taken, Held, Failed };

// The lock file may have been removed by the holder that let go between our open and our
// flock; a lock on that file locks nothing any other writer opens.
bool stillNamedBy(int fd, const QByteArray& lockPath) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(lockPath.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

Attempt tryLock(const QByteArray& lockPath, int* fd, int* reason) {
    for (;;) {
        *fd = ::open(lockPath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (*fd < 0) {
            *reason = errno;
            return Attempt::Failed;
        }
        if (::flock(*fd, LOCK_EX | LOCK_NB) != 0) {
            *reason = errno;
            ::close(*fd);
            return *reason == EWOULDBLOCK ? Attempt::Held : Attempt::Failed;
        }
        if (stillNamedBy(*fd, lockPath))
            return Attempt::Taken;
        ::close(*fd);
    }
}

} // namespace

ArchiveLock::ArchiveLock(QString target, int fd) : target_(std::move(target)), fd_(fd) {}

ArchiveLock::~ArchiveLock() {
    ::unlink(QFile::encodeName(lockPathOf(target_)).constData());
    ::close(fd_);
}

QString ArchiveLock::lockPathOf(const QString& target) {
    return target + QStringLiteral(".lock");
}

std::unique_ptr<ArchiveLock> ArchiveLock::acquire(const QString& archivePath, QString* error,
                                                  milliseconds wait) {
    QString target = replacementTarget(archivePath);
    const QByteArray lockPath = QFile::encodeName(lockPathOf(target));
    QElapsedTimer waited;
    waited.start();
    milliseconds pause = kFirstPause;
    int fd = -1;
    int reason = 0;
    for (;;) {
        const Attempt attempt = tryLock(lockPath, &fd, &reason);
        if (attempt == Attempt::Taken)
            break;
        if (attempt == Attempt::Failed) {
            setError(error, QStringLiteral("%1 cannot be locked for writing: %2")
                                .arg(QDir::toNativeSeparators(target), systemErrorText(reason)));
            return nullptr;
        }
        const milliseconds left = wait - milliseconds(waited.elapsed());
        if (left <= milliseconds::zero()) {
            setError(error,
                     QStringLiteral("%1 is busy: another writer is still changing it after %2 s")
                         .arg(QDir::toNativeSeparators(target))
                         .arg(double(wait.count()) / 1000.0));
            return nullptr;
        }
        std::this_thread::sleep_for(std::min(pause, left));
        pause = std::min(pause * 2, kLongestPause);
    }
    std::unique_ptr<ArchiveLock> lock(new ArchiveLock(std::move(target), fd));
    if (!checkReplaceable(lock->target(), error))
        return nullptr;
    removeStaleTemporaries(lock->target());
    return lock;
}

} // namespace pelvano::content
