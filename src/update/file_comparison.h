#pragma once

#include <QString>

class QFile;

namespace pelvano::update {

// True when the open file holds exactly the bytes of the file at `path`. Reads `file` from
// its start.
bool sameBytes(QFile& file, const QString& path);

} // namespace pelvano::update
