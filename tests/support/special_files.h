#pragma once

#include <QString>

// What a path may hold instead of a regular file. A reader that opens one carelessly waits
// forever (a FIFO nobody writes), reads without end (/dev/zero) or fails obscurely.
namespace pelvano::testing {

enum class SpecialFile { Fifo, DeviceLink, Directory, Socket };

inline constexpr SpecialFile kSpecialFiles[] = {SpecialFile::Fifo, SpecialFile::DeviceLink,
                                                SpecialFile::Directory, SpecialFile::Socket};

// The kind in a few words, for a test row's name.
const char* specialFileName(SpecialFile kind);
// Makes one at `path`: a FIFO nobody writes to, a symbolic link to /dev/zero, an empty folder
// or a bound Unix socket. False when the system refuses.
bool makeSpecialFile(SpecialFile kind, const QString& path);

} // namespace pelvano::testing
