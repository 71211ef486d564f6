/*
 * Makes this run's mail folder on first request and takes an flock lock on a file inside it, then
 * removes other runs' folders whose lock nobody holds. The lock descriptor stays open for the
 * object's life, so the folder counts as in use until destruction.
 */
#include "mail_folder.h"

#include "content/error_reason.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvano::output {

namespace {

constexpr QLatin1StringView kPrefix("pelvano-mail-");
constexpr QLatin1StringView kLockName(".lock");

// A folder of ours (a real folder, not a link, owned by this user) whose run no longer holds
// its lock, or one made before folders had locks.
bool isStale(const QString& folder) {
    struct stat status {};
    // lstat does not follow links, so a link named like our folders, or a folder of another user,
    // is never taken for stale.
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid())
        return false;
    const QByteArray lockPath = QFile::encodeName(QDir(folder).filePath(kLockName));
    const int fd = ::open(lockPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A folder with no lock file is stale; any other failure to open the file leaves the folder
    // alone.
    if (fd < 0)
        return errno == ENOENT;
    // A non-blocking exclusive lock succeeds only when no live run holds it; closing the
    // descriptor gives the lock back at once.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

void removeStaleFolders(const QString& base, const QString& own) {
    const QDir folder(base);
    const QStringList names = folder.entryList({kPrefix + QLatin1Char('*')},
                                               QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        if (path != own && isStale(path))
            QDir(path).removeRecursively();
    }
}

} // namespace

MailFolder::~MailFolder() {
    // The folder is removed while the lock is still held, so no other run takes it for stale
    // halfway through.
    folder_.reset();
    if (lock_ >= 0)
        ::close(lock_);
}

QString MailFolder::base() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

QString MailFolder::path(QString* reason) {
    if (folder_)
        return folder_->path();
    auto folder = std::make_unique<QTemporaryDir>(QDir(base()).filePath(kPrefix + "XXXXXX"));
    if (!folder->isValid()) {
        *reason = folder->errorString();
        return {};
    }
    const QByteArray lockPath = QFile::encodeName(QDir(folder->path()).filePath(kLockName));
    lock_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0) {
        *reason = content::systemErrorText(errno);
        if (lock_ >= 0)
            ::close(lock_);
        lock_ = -1;
        return {};
    }
    folder_ = std::move(folder);
    removeStaleFolders(base(), folder_->path());
    return folder_->path();
}

} // namespace pelvano::output
