#include "saved_file.h"

#include "content/archive/atomic_file_write.h"
#include "content/archive/regular_file.h"
#include "content/error_reason.h"
#include "content/log.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvano::content {

namespace {

constexpr int kNameAttempts = 16;

// Runs one call and gives the system's words when it fails. Qt drops them when a write stops
// partway (a full disk after the first blocks): it reports the short count, or "Unknown
// error", while errno still holds what stopped it.
template <typename Call> std::optional<QString> failureOf(const QFile& file, Call call) {
    errno = 0;
    if (call())
        return std::nullopt;
    const int errorNumber = errno;
    return errorNumber != 0 ? systemErrorText(errorNumber) : file.errorString();
}

// A temporary file of `target` that no save holds: one whose save was killed. The lock is
// taken on the file found by name, never through a link.
bool isLeftOver(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    const bool free =
        ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// False, with the reason, when what stands at `target` may not be replaced by a save; else
// the mode of the file there, if there is one to keep it from.
bool checkSavable(const QString& target, LinkHandling links, std::optional<mode_t>* mode,
                  QString* error) {
    struct stat status {};
    if (::lstat(QFile::encodeName(target).constData(), &status) != 0) {
        if (errno == ENOENT)
            return true;
        setError(error, systemErrorText(errno));
        return false;
    }
    if (S_ISLNK(status.st_mode) && links == LinkHandling::Replace)
        return true;
    if (!S_ISREG(status.st_mode)) {
        setError(error, notRegularReason(status.st_mode));
        return false;
    }
    *mode = status.st_mode & 07777;
    return checkReplaceable(target, error);
}

mode_t modeOf(QFileDevice::Permissions permissions) {
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR},  {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},   {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},  {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto& [permission, bit] : bits) {
        if (permissions.testFlag(permission))
            mode |= bit;
    }
    return mode;
}

} // namespace

SavedFile::SavedFile(const QString& path, LinkHandling links)
    : links_(links), target_(links == LinkHandling::Follow ? replacementTarget(path) : path) {}

SavedFile::~SavedFile() {
    discard();
}

bool SavedFile::open(QString* error, std::optional<QFileDevice::Permissions> permissions) {
    std::optional<mode_t> keptMode;
    if (!checkSavable(target_, links_, &keptMode, error))
        return false;
    removeStaleTemporaries(target_, isLeftOver);
    // A given or kept mode is set at creation and set again past the umask, so the file never
    // has more than it; a new file gets the mode any new file gets.
    const bool exactMode = permissions || keptMode;
    const mode_t mode = permissions ? modeOf(*permissions) : keptMode.value_or(0666);
    int reason = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && reason == EEXIST; ++attempt) {
        const QString candidate = temporaryPathFor(target_);
        const int fd = ::open(QFile::encodeName(candidate).constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            reason = errno;
            continue;
        }
        temporaryPath_ = candidate;
        if (::flock(fd, LOCK_EX) == 0 && (!exactMode || ::fchmod(fd, mode) == 0) &&
            file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
            return true;
        reason = errno ? errno : EIO;
        if (!file_.isOpen())
            ::close(fd);
        discard();
        break;
    }
    setError(error, QStringLiteral("A temporary file cannot be made beside %1: %2")
                        .arg(QDir::toNativeSeparators(target_), systemErrorText(reason)));
    return false;
}

bool SavedFile::commit(QString* error) {
    std::optional<QString> reason;
    if (!file_.isOpen())
        reason = QStringLiteral("The file is not open");
    else if (file_.error() != QFileDevice::NoError)
        reason = file_.errorString();
    else if (!(reason = failureOf(file_, [&] { return file_.flush(); })))
        reason = failureOf(file_, [&] { return ::fsync(file_.handle()) == 0; });
    // The rename comes before the close, which lets go of the lock: until then no other save
    // takes this file for a leftover.
    if (!reason && std::rename(QFile::encodeName(temporaryPath_).constData(),
                               QFile::encodeName(target_).constData()) != 0)
        reason = systemErrorText(errno);
    if (reason) {
        discard();
        setError(error, *reason);
        return false;
    }
    temporaryPath_.clear();
    file_.close();
    return true;
}

void SavedFile::discard() {
    if (!temporaryPath_.isEmpty())
        ::unlink(QFile::encodeName(temporaryPath_).constData());
    temporaryPath_.clear();
    file_.close();
}

bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error,
                   std::optional<QFileDevice::Permissions> permissions, LinkHandling links) {
    SavedFile file(path, links);
    if (!file.open(error, permissions))
        return false;
    if (const auto reason =
            failureOf(file.device(), [&] { return file.device().write(bytes) == bytes.size(); })) {
        file.discard();
        setError(error, *reason);
        return false;
    }
    return file.commit(error);
}

} // namespace pelvano::content
