/*
 * Works out where an index file goes and readies its folder. The program folder's canonical path
 * is hashed into the file name, and the cache folder is made and checked before any index is
 * written in it.
 */
#include "index_location.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvano::search::index {

QString canonicalFolder(const QString& programFolder) {
    const QString canonical = QFileInfo(programFolder).canonicalFilePath();
    // canonicalFilePath is empty when the folder does not exist; the cleaned absolute path is used
    // then.
    return canonical.isEmpty() ? QDir::cleanPath(QDir(programFolder).absolutePath()) : canonical;
}

QString indexFolder() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/pelvano");
}

QString indexFilePath(const QString& cacheFolder, const QString& programFolder) {
    const QByteArray digest = QCryptographicHash::hash(canonicalFolder(programFolder).toUtf8(),
                                                       QCryptographicHash::Sha256);
    // The first 32 hex digits, 16 bytes of the SHA-256 digest, give "index-", 32 characters and
    // ".db".
    return cacheFolder + QStringLiteral("/index-") + QString::fromLatin1(digest.toHex().left(32)) +
           QStringLiteral(".db");
}

bool prepareIndexFolder(const QString& cacheFolder, QString* error) {
    if (!QDir().mkpath(cacheFolder)) {
        *error = QStringLiteral("Could not make the folder %1").arg(cacheFolder);
        return false;
    }
    const QByteArray path = QFile::encodeName(cacheFolder);
    struct stat status {};
    // lstat does not follow a symbolic link, so a link to a folder fails S_ISDIR here.
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid()) {
        *error = QStringLiteral("%1 is not a folder of this user").arg(cacheFolder);
        return false;
    }
    // Only the permission bits are compared: a 0755 folder is changed to 0700, and a 0700 one is
    // left alone.
    if ((status.st_mode & 0777) != 0700 && ::chmod(path.constData(), 0700) != 0) {
        *error = QStringLiteral("Could not restrict %1: %2")
                     .arg(cacheFolder, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

} // namespace pelvano::search::index
