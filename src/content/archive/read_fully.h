#pragma once

#include <QtGlobal>

namespace pelvano::content {

// Reads exactly `size` bytes at `offset` with pread, going on after interruptions; false at
// the file's end or on an error, with errno set by the failed call.
bool readFullyAt(int descriptor, char* into, qint64 size, qint64 offset);

// Writes all `size` bytes at the descriptor's offset, going on after interruptions and short
// writes; false on an error, with errno set by the failed call.
bool writeFully(int descriptor, const char* bytes, qint64 size);

} // namespace pelvano::content
