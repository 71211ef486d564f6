#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelvano::search {

// A window's search history on disk: code page 1254, one entry a line, newest first, every
// line ended by CR LF. Files are read with CR, LF or both as line ends.

// The entries of the file; an empty list when it does not exist. Nothing, and the reason in
// `error`, when it cannot be read or cannot be a history: a folder, a NUL byte, over 1 MiB.
std::optional<QStringList> readHistoryFile(const QString& path, QString* error = nullptr);
// The file's bytes. Entries outside code page 1254 are left out rather than written as '?',
// and line breaks inside an entry become blanks.
QByteArray historyFileBytes(const QStringList& entries);
// Replaces the file as a whole (a failed write keeps the old one).
bool writeHistoryFile(const QString& path, const QStringList& entries, QString* error = nullptr);
// Removes the file; a missing file is not a failure.
bool removeHistoryFile(const QString& path, QString* error = nullptr);

} // namespace pelvano::search
