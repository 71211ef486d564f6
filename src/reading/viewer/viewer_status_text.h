#pragma once

#include <QString>

namespace pelvano::reading {

// Status panel 2: "Satır: %3d  Kolon: %3d", line and column counted from 1.
QString cursorPositionText(int line, int column);
// Status panel 3: "Değiştirildi" while the document is modified, else empty.
QString modifiedMarkText(bool modified);

} // namespace pelvano::reading
