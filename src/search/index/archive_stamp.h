#pragma once

#include "content/archive/file_identity.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// What tells one version of an archive from another: the file's identity (device, inode,
// size, modification time) for a quick look, and each entry's CRC-32 and sizes from the
// central directory, which tell the changed entries of a changed archive.
namespace pelvano::search::index {

// The identity of the file at `path`; nothing when there is no file.
std::optional<content::FileIdentity> fileIdentity(const QString& path);

struct ArchiveStamp {
    std::optional<content::FileIdentity> file; // none: no file, an archive without entries
    QStringList titles;                        // directory order
    // Per title: the CRC-32 and both sizes of each of its entries, as stored.
    QHash<QString, QByteArray> entries;
};

// Reads the file's identity first and its central directory second, so that a file changed
// in between is recorded under the older identity and found changed at the next look.
// Nothing, with the reason in *error, when the file exists but its directory is unreadable.
std::optional<ArchiveStamp> readArchiveStamp(const QString& path, QString* error);

} // namespace pelvano::search::index
