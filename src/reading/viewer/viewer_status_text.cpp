/*
 * Builds the texts of the viewer's caret-position and modified status panels.
 */
#include "viewer_status_text.h"

namespace pelvano::reading {

QString cursorPositionText(int line, int column) {
    // Each number is right-aligned in three places, e.g. 7 becomes "  7"; longer numbers are kept
    // whole.
    return QStringLiteral("Satır: %1  Kolon: %2").arg(line, 3).arg(column, 3);
}

QString modifiedMarkText(bool modified) {
    return modified ? QStringLiteral("Değiştirildi") : QString();
}

} // namespace pelvano::reading
