/*
 * Replaces a file by writing a new version to a randomly named temporary file beside it and
 * renaming that over it, so that readers see either the old version or the whole new one.
 * AtomicFileWrite::open checks that the target can be written and creates the temporary
 * exclusively, with the target's owner and permissions. The caller writes through device(), then
 * commit flushes, syncs and renames. A failure, or destruction without commit, unlinks the
 * temporary. Symbolic links are resolved first, so the file they reach is replaced rather than the
 * link, and the fixed mark in temporary names lets temporaryFileTarget and removeStaleTemporaries
 * find files left by an interrupted write.
 */
#include "atomic_file_write.h"

#include "content/error_reason.h"
#include "content/log.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvano::content {

namespace {

// Each attempt draws a fresh random suffix, and open gives up early on any error other than a name
// already taken.
constexpr int kNameAttempts = 16;
// As many as the kernel follows before it gives up with ELOOP.
constexpr int kLinkHops = 40;
// Goes between the target's file name and the random suffix of every temporary name.
constexpr QLatin1StringView kTemporaryMark(".pelvano-tmp-");

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

std::optional<struct stat> statOf(const QByteArray& path) {
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return std::nullopt;
    return status;
}

// Only a privileged writer may give the file to another owner; any writer may give it a group
// it belongs to. What cannot be kept stays the writer's.
void keepOwnerAndMode(int fd, const struct stat& target, const QString& targetPath) {
    // The target's owner and group are tried first, then its group alone; fchmod comes after, so a
    // change of owner cannot clear the set-id bits it restores.
    if (::fchown(fd, target.st_uid, target.st_gid) != 0 &&
        ::fchown(fd, uid_t(-1), target.st_gid) != 0)
        qCDebug(lcContent).noquote() << "The owner of" << targetPath << "is not kept";
    ::fchmod(fd, target.st_mode & 07777);
}

// A new file is made with the mode any new file gets (0666 less the umask, applied by the
// kernel); a replacement never has more permissions than the file it replaces, not even for
// the moment before they are set.
int createExclusive(const QString& path, const QString& targetPath) {
    const std::optional<struct stat> target = statOf(QFile::encodeName(targetPath));
    // Only the permission bits go to open; the set-id and sticky bits are restored in
    // keepOwnerAndMode.
    const mode_t mode = target ? (target->st_mode & 0777) : 0666;
    // O_EXCL fails with EEXIST when the name is taken, even by a symbolic link, so an existing
    // file is never opened and overwritten.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 && target)
        keepOwnerAndMode(fd, *target, targetPath);
    return fd;
}

} // namespace

QString temporaryPathFor(const QString& target) {
    // A 24-bit random number as six zero-padded hex digits; for example, 0x3f0a1 becomes "03f0a1".
    return target + kTemporaryMark +
           QStringLiteral("%1").arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16,
                                    QLatin1Char('0'));
}

QString replacementTarget(const QString& path) {
    QString current = path;
    // After kLinkHops links, the last path reached is returned as it is, even if it is still a
    // link.
    for (int hop = 0; hop < kLinkHops; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return current;
}

bool checkReplaceable(const QString& target, QString* error) {
    const QByteArray name = QFile::encodeName(target);
    const std::optional<struct stat> status = statOf(name);
    // A missing target passes, because the rename will create it.
    if (!status)
        return true;
    if ((status->st_mode & 0222) == 0) {
        setError(error, QStringLiteral("%1 is read-only").arg(native(target)));
        return false;
    }
    // AT_EACCESS tests with the effective IDs, the ones that open and rename use.
    if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
        const int reason = errno;
        setError(error, QStringLiteral("%1 cannot be written: %2")
                            .arg(native(target), systemErrorText(reason)));
        return false;
    }
    return true;
}

std::optional<QString> temporaryFileTarget(const QString& fileName) {
    const qsizetype mark = fileName.lastIndexOf(kTemporaryMark);
    // Zero means the name starts with the mark, so no target precedes it;
    // "a.zip.pelvano-tmp-0a1b2c" yields "a.zip".
    if (mark <= 0)
        return std::nullopt;
    return fileName.left(mark);
}

void removeStaleTemporaries(const QString& target,
                            const std::function<bool(const QString& path)>& isLeftOver) {
    const QFileInfo info(target);
    const QString prefix = info.fileName() + kTemporaryMark;
    const QDir folder = info.dir();
    // Hidden files are listed because a target starting with a dot gives hidden temporaries;
    // symbolic links are left out, so only real files are removed.
    const QStringList names = folder.entryList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::NoSort);
    for (const QString& name : names) {
        if (!name.startsWith(prefix))
            continue;
        const QString path = folder.filePath(name);
        if ((!isLeftOver || isLeftOver(path)) && QFile::remove(path))
            qCInfo(lcContent).noquote() << "Removed" << path << "left by an interrupted write";
    }
}

AtomicFileWrite::AtomicFileWrite(const QString& targetPath)
    : targetPath_(replacementTarget(targetPath)) {}

AtomicFileWrite::~AtomicFileWrite() {
    discard();
}

bool AtomicFileWrite::open(QString* error) {
    if (!checkReplaceable(targetPath_, error))
        return false;
    int reason = EEXIST;
    // Only EEXIST earns another attempt; any other error ends the loop and is reported.
    for (int attempt = 0; attempt < kNameAttempts && reason == EEXIST; ++attempt) {
        const QString candidate = temporaryPathFor(targetPath_);
        const int fd = createExclusive(candidate, targetPath_);
        if (fd < 0) {
            reason = errno;
            continue;
        }
        temporaryPath_ = candidate;
        if (file_.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered,
                       QFileDevice::AutoCloseHandle))
            return true;
        ::close(fd);
        // Unlinks the temporary just made, and EIO then ends the loop.
        discard();
        reason = EIO;
    }
    setError(error, QStringLiteral("A temporary file cannot be made beside %1: %2")
                        .arg(native(targetPath_), systemErrorText(reason)));
    return false;
}

bool AtomicFileWrite::commit(QString* error) {
    // A failed flush leaves errno to whatever ran after it; the device keeps the system's words.
    if (!file_.flush()) {
        const QString reason = file_.errorString();
        discard();
        setError(error,
                 QStringLiteral("%1 cannot be written: %2").arg(native(targetPath_), reason));
        return false;
    }
    // The data reaches the disk before the rename, so after a crash the target never names a file
    // whose contents were not yet written.
    if (::fsync(file_.handle()) != 0) {
        const int reason = errno;
        discard();
        setError(error, QStringLiteral("%1 cannot be written: %2")
                            .arg(native(targetPath_), systemErrorText(reason)));
        return false;
    }
    file_.close();
    if (std::rename(QFile::encodeName(temporaryPath_).constData(),
                    QFile::encodeName(targetPath_).constData()) != 0) {
        const int reason = errno;
        discard();
        setError(error, QStringLiteral("%1 cannot be replaced: %2")
                            .arg(native(targetPath_), systemErrorText(reason)));
        return false;
    }
    // Cleared so that the destructor's discard does not unlink whatever may later appear under the
    // old temporary name.
    temporaryPath_.clear();
    return true;
}

// Can run repeatedly, because the path is cleared once it has been unlinked.
void AtomicFileWrite::discard() {
    file_.close();
    if (!temporaryPath_.isEmpty())
        ::unlink(QFile::encodeName(temporaryPath_).constData());
    temporaryPath_.clear();
}

} // namespace pelvano::content
