/*
 * Both loops move the pointer, count and offset on by whatever each call managed, so short
 * transfers simply continue; pread returning zero means the file ended before `size` bytes.
 */
#include "read_fully.h"

#include <cerrno>
#include <unistd.h>

namespace pelvano::content {

bool readFullyAt(int descriptor, char* into, qint64 size, qint64 offset) {
    while (size > 0) {
        const ssize_t got = ::pread(descriptor, into, std::size_t(size), offset);
        // An interrupted call is repeated with the same arguments.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        size -= got;
        offset += got;
    }
    return true;
}

bool writeFully(int descriptor, const char* bytes, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, std::size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

} // namespace pelvano::content
