#pragma once

#include "sqlite_handle.h"

#include <QString>

#include <optional>

// Opens a program folder's index file and makes sure it is an index of this program's
// schema, of this folder, folded by this build's tables. WAL: readers see the last committed
// state and are never blocked by the one writer.
namespace pelvano::search::index {

enum class OpenMode {
    Read,  // an existing, usable index only
    Write, // made when missing; a damaged, foreign or unreadable one is set aside and remade
};

struct IndexFile {
    QString cacheFolder;   // where the indexes live
    QString programFolder; // the library the index is of
    QString path() const;
};

// The connection, or nothing with the reason in *error. Setting a file aside logs one line.
std::optional<Connection> openIndex(const IndexFile& file, OpenMode mode, QString* error);

} // namespace pelvano::search::index
