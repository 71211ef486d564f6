/*
 * Creates the non-regular files that tests hand to readers, through POSIX calls, and names each
 * kind for test rows; a socket is bound and its descriptor closed, so only its file remains on
 * disk.
 */
#include "support/special_files.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace pelvano::testing {

namespace {

// The socket's file stays after its descriptor is closed, as a server that died leaves it.
bool makeSocket(const QByteArray& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The name must leave room in sun_path for a terminating zero, which the zero-initialised
    // address already supplies; a name that would fill it is refused rather than cut short.
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0)
        return false;
    const bool bound =
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return bound;
}

} // namespace

const char* specialFileName(SpecialFile kind) {
    switch (kind) {
    case SpecialFile::Fifo:
        return "FIFO";
    case SpecialFile::DeviceLink:
        return "link to /dev/zero";
    case SpecialFile::Directory:
        return "directory";
    // Socket breaks out to the return below, so a value outside the enumeration also gets a name.
    case SpecialFile::Socket:
        break;
    }
    return "socket";
}

bool makeSpecialFile(SpecialFile kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case SpecialFile::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case SpecialFile::DeviceLink:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case SpecialFile::Directory:
        return QDir().mkdir(path);
    case SpecialFile::Socket:
        break;
    }
    return makeSocket(name);
}

} // namespace pelvano::testing
