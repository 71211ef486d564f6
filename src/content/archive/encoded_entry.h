#pragma once

#include "archive_password.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace pelvano::content {

// One entry made ready to be written: its local header and data as they go into the file,
// and its central directory record without the local header's offset. It is what an entry
// written through libzip holds: the name as code page 1254 bytes from a Unix host, the data
// compressed by the name's suffix and encrypted with traditional PKWARE encryption.
struct EncodedEntry {
    QByteArray rawName;
    QByteArray localBytes; // local header, name and encrypted data
    QByteArray record;     // the central directory record; its offset field is zero

    // The record pointing at a local header written at `offset`.
    QByteArray recordAt(quint32 offset) const;
};

// Nothing, with the reason in *error, when the name cannot become an entry name or the data
// is too large for an archive without ZIP64 records.
std::optional<EncodedEntry> encodeEntry(const QString& name, const QByteArray& data,
                                        const ArchivePassword& password,
                                        const QDateTime& modified = QDateTime::currentDateTime(),
                                        QString* error = nullptr);

} // namespace pelvano::content
