#pragma once

#include <QPixmap>

namespace pelvano::reading {

inline constexpr int kDocumentIconSize = 32;

// The list's 32 × 32 picture of a document: a page with a folded corner and lines of text.
QPixmap paintDocumentIcon();

} // namespace pelvano::reading
