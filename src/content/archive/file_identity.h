#pragma once

#include <QtGlobal>

#include <optional>

namespace pelvano::content {

// What tells one version of a file from another without reading it: the file itself (device
// and inode) and its size and modification time. A file replaced by rename gets a new inode;
// one rewritten in place gets a new time, unless the rewrite falls in the same timestamp tick
// as the time recorded (see isRecentAt).
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNanoseconds = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

    // True when the file was modified so shortly before `nanoseconds` (on the system clock,
    // taken after the identity) that a later change could keep the same time.
    bool isRecentAt(qint64 nanoseconds) const;
};

// The identity of the open file; nothing when the system cannot tell it.
std::optional<FileIdentity> identityOf(int fileDescriptor);
// Now on the clock file times are taken from, in nanoseconds since the epoch.
qint64 systemClockNanoseconds();

} // namespace pelvano::content
