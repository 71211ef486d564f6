/*
 * Toggles whether a folder accepts new files, through permission bits for ordinary users and the
 * Linux immutable attribute for root.
 */
#include "support/writable_folder.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace pelvano::testing {

bool setFolderWritable(const QString& folder, bool writable) {
    if (::geteuid() != 0) {
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        // Read and search stay open for all; only the owner's write bit changes.
        return QFile::setPermissions(folder, writable ? readOnly | QFile::WriteOwner : readOnly);
    }
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    // Only the immutable bit of the flags just read changes before they are written back.
    const bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                      (flags = writable ? flags & ~FS_IMMUTABLE_FL : flags | FS_IMMUTABLE_FL,
                       ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (fd >= 0)
        ::close(fd);
    return done;
}

} // namespace pelvano::testing
