/*
 * Takes an exclusive flock on the file at a path, creating the file if needed, and retries with
 * growing pauses while another holder has it, until the caller's wait runs out. Each try keeps the
 * lock only if the path still names the file that was locked. The holder unlinks the path before
 * closing its descriptor, so a waiter that locks the removed file finds it unnamed and opens the
 * path again.
 */
#include "file_lock.h"

#include "content/error_reason.h"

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

// Pauses double from 2 ms up to 50 ms, each cut to the time left: 2, 4, 8, 16, 32, 50, 50 and so
// on.
constexpr milliseconds kFirstPause{2};
constexpr milliseconds kLongestPause{50};

// The lock file may have been removed by the holder that let go between our open and our
// flock; a lock on that file locks nothing any other holder opens.
bool stillNamedBy(int fd, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

FileLock::Failure tryLock(const QByteArray& path, int* fd, int* reason) {
    for (;;) {
        *fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (*fd < 0) {
            *reason = errno;
            return FileLock::Failure::Unavailable;
        }
        if (::flock(*fd, LOCK_EX | LOCK_NB) != 0) {
            *reason = errno;
            ::close(*fd);
            // EWOULDBLOCK alone means another holder has the lock; any other error is Unavailable,
            // which ends the wait at once.
            return *reason == EWOULDBLOCK ? FileLock::Failure::Held
                                          : FileLock::Failure::Unavailable;
        }
        // When the file was removed or replaced, the next open creates or finds the one the path
        // now names.
        if (stillNamedBy(*fd, path))
            return FileLock::Failure::None;
        ::close(*fd);
    }
}

} // namespace

FileLock::FileLock(QByteArray path, int fd) : path_(std::move(path)), fd_(fd) {}

FileLock::~FileLock() {
    ::unlink(path_.constData());
    ::close(fd_);
}

std::unique_ptr<FileLock> FileLock::acquire(const QString& path, milliseconds wait,
                                            Failure* failure, QString* reason) {
    const QByteArray encoded = QFile::encodeName(path);
    QElapsedTimer waited;
    waited.start();
    milliseconds pause = kFirstPause;
    for (;;) {
        int fd = -1;
        int error = 0;
        const Failure attempt = tryLock(encoded, &fd, &error);
        if (attempt == Failure::None)
            return std::unique_ptr<FileLock>(new FileLock(encoded, fd));
        // With a zero wait only one try is made.
        const milliseconds left = wait - milliseconds(waited.elapsed());
        if (attempt == Failure::Unavailable || left <= milliseconds::zero()) {
            if (failure)
                *failure = attempt;
            if (reason)
                *reason = attempt == Failure::Unavailable ? systemErrorText(error) : QString();
            return nullptr;
        }
        std::this_thread::sleep_for(std::min(pause, left));
        pause = std::min(pause * 2, kLongestPause);
    }
}

} // namespace pelvano::content
