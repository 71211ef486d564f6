#pragma once

#include <QList>

class QTextTableFormat;

namespace pelvano::rtf {

// The right edge of each column in twips from the table's left edge (\cellx). Fixed widths
// are pixels, percentages share the text width, and columns without a width share what is
// left of it equally.
QList<int> columnRightEdges(const QTextTableFormat& format, int columns);

} // namespace pelvano::rtf
