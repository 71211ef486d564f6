/*
 * Replaces a file whole. open creates a new, uniquely named file beside the target, and the caller
 * writes through device(). commit then flushes and syncs it and renames it over the target.
 * temporaryPath_ names that file while it exists, so discard, which the destructor also runs, can
 * unlink whatever an unfinished write left.
 */
#include "content/atomic_file_write.h"

#include "content/error_reason.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvano::content {

namespace {

// How many random names open tries. Only a name clash (EEXIST) moves on to another try; any other
// failure ends the loop at once.
constexpr int kNameAttempts = 16;

// A new archive gets the mode any new file gets (0666 less the umask, applied by the
// kernel); a replaced one keeps its own.
int createExclusive(const QByteArray& path, const QByteArray& targetPath) {
    // O_EXCL makes the call fail instead of reusing a file already at that name. When the target
    // does not exist yet, stat fails and the umask-derived mode stays.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    struct stat target {};
    if (fd >= 0 && ::stat(targetPath.constData(), &target) == 0)
        ::fchmod(fd, target.st_mode & 07777);
    return fd;
}

} // namespace

AtomicFileWrite::AtomicFileWrite(QString targetPath) : targetPath_(std::move(targetPath)) {}

AtomicFileWrite::~AtomicFileWrite() {
    discard();
}

bool AtomicFileWrite::open(QString* error) {
    const QByteArray target = QFile::encodeName(targetPath_);
    int reason = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && reason == EEXIST; ++attempt) {
        // The candidate is the target plus a dot and six hex digits from the low 24 bits of a
        // random number. For example, a.dan gets a.dan.0003a7.
        const QString candidate =
            targetPath_ +
            QStringLiteral(".%1").arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16,
                                      QLatin1Char('0'));
        const int fd = createExclusive(QFile::encodeName(candidate), target);
        if (fd < 0) {
            reason = errno;
            continue;
        }
        // This is set before QFile takes the descriptor, so that discard can unlink the file if
        // QFile fails to take it.
        temporaryPath_ = candidate;
        if (file_.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle))
            return true;
        ::close(fd);
        discard();
        reason = EIO;
    }
    setError(error, QStringLiteral("A temporary file cannot be made beside %1: %2")
                        .arg(QDir::toNativeSeparators(targetPath_), systemErrorText(reason)));
    return false;
}

bool AtomicFileWrite::commit(QString* error) {
    // flush empties QFile's buffer and fsync puts the data on disk, so the rename never publishes
    // data still held in memory.
    if (!file_.flush() || ::fsync(file_.handle()) != 0) {
        // errno is read before discard, whose close and unlink may overwrite it.
        const int reason = errno;
        discard();
        setError(error, QStringLiteral("%1 cannot be written: %2")
                            .arg(QDir::toNativeSeparators(targetPath_), systemErrorText(reason)));
        return false;
    }
    file_.close();
    // The temporary file sits in the target's directory, so rename stays on one filesystem and
    // swaps the name in a single step.
    if (std::rename(QFile::encodeName(temporaryPath_).constData(),
                    QFile::encodeName(targetPath_).constData()) != 0) {
        const int reason = errno;
        discard();
        setError(error, QStringLiteral("%1 cannot be replaced: %2")
                            .arg(QDir::toNativeSeparators(targetPath_), systemErrorText(reason)));
        return false;
    }
    // Nothing is left to unlink, so the destructor's discard only closes the already closed file.
    temporaryPath_.clear();
    return true;
}

void AtomicFileWrite::discard() {
    file_.close();
    // The path is empty after a failed open or a commit, so calling discard again unlinks nothing.
    if (!temporaryPath_.isEmpty())
        ::unlink(QFile::encodeName(temporaryPath_).constData());
    temporaryPath_.clear();
}

} // namespace pelvano::content
