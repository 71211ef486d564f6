#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

#include <optional>

namespace pelvano::content {

// Finishes a QSaveFile whose data has been written. QSaveFile::commit ignores a failed flush
// of its buffer and a failed sync, and would then rename an empty or partial file over the
// old one (a full disk, a file size limit). Here the buffer is flushed and the file synced
// first; any failure of the writes, the flush, the sync or the rename removes the temporary
// file, leaves the old file as it was and puts the system's reason in *error.
bool commitSaveFile(QSaveFile& file, QString* error = nullptr);

// Replaces the file at path with bytes through QSaveFile, committed as above. The
// permissions, when given, are the new file's before it takes the old one's place.
bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                   std::optional<QFileDevice::Permissions> permissions = std::nullopt);

} // namespace pelvano::content
