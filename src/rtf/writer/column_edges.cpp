#include "column_edges.h"

#include "rtf/units.h"

#include <QTextFormat>

namespace pelvano::rtf {

namespace {
// The text width of an A4 page with 2 cm margins.
constexpr int textWidthTwips = 9638;
// The narrowest column written, so that every \cellx lies right of the one before it.
constexpr int narrowestColumnTwips = 144;
} // namespace

QList<int> columnRightEdges(const QTextTableFormat& format, int columns) {
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    // Open columns are -1; a given width, however small or negative, is at least 0.
    QList<int> widths(columns, -1);
    int used = 0;
    int open = 0;
    for (int column = 0; column < columns; ++column) {
        const QTextLength length = constraints.value(column);
        if (length.type() == QTextLength::FixedLength)
            widths[column] = qMax(pixelsToTwips(length.rawValue()), 0);
        else if (length.type() == QTextLength::PercentageLength)
            widths[column] = qMax(qRound(length.rawValue() * textWidthTwips / 100), 0);
        else
            ++open;
        used += qMax(widths[column], 0);
    }
    // Open columns share the rest; the last of them takes the remainder of the division.
    const int rest = textWidthTwips - used;
    QList<int> edges;
    int edge = 0;
    int opened = 0;
    for (int width : widths) {
        if (width < 0) {
            ++opened;
            width = rest * opened / open - rest * (opened - 1) / open;
        }
        edge += qMax(width, narrowestColumnTwips);
        edges.append(edge);
    }
    return edges;
}

} // namespace pelvano::rtf
