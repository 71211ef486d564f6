/*
 * Appends small writes to pending_ and sends them out once the next write would pass 256 KiB: 200
 * KiB pending plus 100 KiB flushes the 200 first. Writes of 256 KiB or more go straight through
 * after that flush.
 */
#include "write_buffer.h"

namespace pelvano::content {

namespace {

constexpr qint64 kCapacity = 256 * 1024;

} // namespace

bool WriteBuffer::write(const char* data, qint64 length) {
    if (pending_.size() + length > kCapacity && !flush())
        return false;
    if (length >= kCapacity)
        return writeThrough(data, length);
    pending_.append(data, length);
    return true;
}

bool WriteBuffer::flush() {
    const bool written = writeThrough(pending_.constData(), pending_.size());
    pending_.clear();
    return written;
}

bool WriteBuffer::writeThrough(const char* data, qint64 length) {
    while (length > 0) {
        const qint64 written = file_.write(data, length);
        if (written <= 0)
            return false;
        data += written;
        length -= written;
    }
    return true;
}

} // namespace pelvano::content
