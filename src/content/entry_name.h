#pragma once

#include "content/central_directory.h"

#include <QString>

namespace pelvano::content {

// The title an entry stands for: the UTF-8 flag means UTF-8; names from DOS, HPFS and
// (with version 50) NTFS hosts are in OEM code page 857; all others are code page 1254.
QString decodeEntryName(const CentralRecord& record);

} // namespace pelvano::content
