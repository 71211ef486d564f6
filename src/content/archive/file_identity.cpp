#include "file_identity.h"

#include <chrono>
#include <sys/stat.h>

namespace pelvano::content {

namespace {

// File systems store times in ticks of up to two seconds; one second more covers the time
// between taking an identity and the moment it is judged at.
constexpr qint64 kRecent = 3'000'000'000;

} // namespace

bool FileIdentity::isRecentAt(qint64 nanoseconds) const {
    return modifiedNanoseconds > nanoseconds - kRecent;
}

std::optional<FileIdentity> identityOf(int fileDescriptor) {
    struct stat status {};
    if (::fstat(fileDescriptor, &status) != 0)
        return std::nullopt;
    return FileIdentity{quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
                        qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

qint64 systemClockNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace pelvano::content
