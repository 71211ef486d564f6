#pragma once

#include <QString>

class QFile;

namespace pelvano::update {

// True when the open file holds exactly the bytes of the file at `path`; false when that is
// missing or no regular file. Reads `file` from its start.
bool sameBytes(QFile& file, const QString& path);

} // namespace pelvano::update
