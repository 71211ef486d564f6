#pragma once

#include "sqlite_handle.h"

#include <QString>

// Whether the index answers for an archive: the file is the version that was indexed.
namespace pelvano::search::index {

// True when the file has the identity recorded when it was indexed and, where that identity
// alone proves nothing (the file was modified just before it was indexed), when its central
// directory still lists the indexed entries with their CRC-32s and sizes.
bool isArchiveFresh(Connection& db, const QString& folder, const QString& archive);

} // namespace pelvano::search::index
