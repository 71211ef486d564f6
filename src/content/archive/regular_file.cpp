/*
 * Opens a path for reading only when it is a regular file, judging the kind by fstat on the
 * descriptor actually opened, and wraps that descriptor in a QFile that then owns it. A missing
 * path gives a null file inside the optional; every other failure gives nullopt with a reason.
 */
#include "regular_file.h"

#include "content/error_reason.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvano::content {

namespace {

// Why an open failed: a socket cannot be opened at all, so its kind is looked up by name.
QString openFailureReason(const QByteArray& name, int openError) {
    // A socket fails to open, so only stat by name can tell its kind; a regular file or a failed
    // stat falls back to the open's own error.
    struct stat status {};
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return notRegularReason(status.st_mode);
    return systemErrorText(openError);
}

} // namespace

QString notRegularReason(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a directory"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a special file";
    return QStringLiteral("Is %1, not a regular file").arg(QLatin1String(kind));
}

std::optional<std::unique_ptr<QFile>> openRegularFile(const QString& path, QString* error) {
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer; O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        const int openError = errno;
        if (openError == ENOENT)
            return std::unique_ptr<QFile>();
        setError(error, openFailureReason(name, openError));
        return std::nullopt;
    }
    struct stat status {};
    QString reason;
    if (::fstat(descriptor, &status) != 0)
        reason = systemErrorText(errno);
    else if (!S_ISREG(status.st_mode))
        reason = notRegularReason(status.st_mode);
    // Reads of a regular file never wait anyway; the flag goes so that later reads stay plain.
    else if (::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        reason = systemErrorText(errno);
    auto file = std::make_unique<QFile>(path);
    if (reason.isEmpty() &&
        !file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        reason = file->errorString();
    if (!reason.isEmpty()) {
        // Once QFile has taken the descriptor with AutoCloseHandle it closes the descriptor
        // itself; before that, it is closed here.
        if (!file->isOpen())
            ::close(descriptor);
        setError(error, reason);
        return std::nullopt;
    }
    return file;
}

} // namespace pelvano::content
