/*
 * Writes a QTextTable as RTF rows. The column right edges are computed once per table from its
 * format. Each row becomes a list of cells with their merge state and right edge. That list is
 * written as row properties, then each cell's contents through writeFlow with ParagraphEnd::Cell,
 * then a row end. A depth-1 table writes \trowd before its cells and \row after them. A deeper
 * table writes its properties after the cells, inside a \*\nesttableprops group.
 */
#include "table_writer.h"

#include "column_edges.h"
#include "flow_writer.h"
#include "rtf/units.h"
#include "writer_context.h"

#include <QTextTable>

namespace pelvano::rtf {

namespace {

enum class Merge { None, First, Continued };

struct RowCell {
    QTextTableCell cell;
    Merge merge;
    int rightEdge;
};

// Walks the columns by span. In a 4-column table, a cell spanning columns 1 and 2 is visited once
// at column 1, takes edges[2] as its right edge, and the loop jumps to column 3. qMin keeps a span
// reaching past the last column on the last edge.
QList<RowCell> cellsOfRow(const QTextTable& table, int row, const QList<int>& edges) {
    QList<RowCell> cells;
    for (int column = 0; column < table.columns();) {
        const QTextTableCell cell = table.cellAt(row, column);
        // A span reported as 0 still counts as 1, so the loop always advances.
        const int span = qMax(1, cell.columnSpan());
        // On a row covered by a cell from above, cellAt returns that upper cell, whose row()
        // differs, so the slot becomes Continued.
        const Merge merge = cell.row() != row    ? Merge::Continued
                            : cell.rowSpan() > 1 ? Merge::First
                                                 : Merge::None;
        cells.append({cell, merge, edges[qMin(column + span, table.columns()) - 1]});
        column += span;
    }
    return cells;
}

void writeCellBorders(RtfOutput& out, qreal border) {
    const int twips = pixelsToTwips(border);
    // A border that rounds to less than one twip writes no border words at all.
    if (twips <= 0)
        return;
    for (const QByteArrayView side : {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"}) {
        out.controlWord(side);
        out.controlWord("\\brdrw", twips);
        out.controlWord("\\brdrs");
    }
}

void writeRowProperties(RtfOutput& out, const QList<RowCell>& cells, qreal border) {
    out.controlWord("\\trowd");
    // \trleft is the negative of the \trgaph value.
    out.controlWord("\\trgaph", 108);
    out.controlWord("\\trleft", -108);
    for (const RowCell& cell : cells) {
        if (cell.merge == Merge::First)
            out.controlWord("\\clvmgf");
        else if (cell.merge == Merge::Continued)
            out.controlWord("\\clvmrg");
        writeCellBorders(out, border);
        out.controlWord("\\cellx", cell.rightEdge);
    }
}

void writeCellContents(WriterContext& context, const RowCell& cell, int tableDepth) {
    if (cell.merge != Merge::Continued) {
        writeFlow(context, cell.cell.begin(), tableDepth, ParagraphEnd::Cell);
        return;
    }
    // A slot merged into the cell above still writes an empty paragraph closed as a cell, so every
    // \cellx of the row has a cell end.
    writeParagraphStart(context, tableDepth);
    writeParagraphEnd(context, tableDepth, ParagraphEnd::Cell);
}

void writeRow(WriterContext& context, const QList<RowCell>& cells, qreal border, int tableDepth) {
    RtfOutput& out = context.body;
    if (tableDepth == 1)
        writeRowProperties(out, cells, border);
    for (const RowCell& cell : cells)
        writeCellContents(context, cell, tableDepth);
    if (tableDepth == 1) {
        out.controlWord("\\row");
        out.lineBreak();
        return;
    }
    // The \nonesttables group that follows holds a \par for readers that skip nested tables.
    out.symbol("{\\*");
    out.controlWord("\\nesttableprops");
    writeRowProperties(out, cells, border);
    out.controlWord("\\nestrow");
    out.symbol("}{");
    out.controlWord("\\nonesttables");
    out.controlWord("\\par");
    out.closeGroup();
    out.lineBreak();
}

} // namespace

void writeTable(WriterContext& context, const QTextTable& table, int tableDepth) {
    const QTextTableFormat format = table.format();
    const QList<int> edges = columnRightEdges(format, table.columns());
    for (int row = 0; row < table.rows(); ++row)
        writeRow(context, cellsOfRow(table, row, edges), format.border(), tableDepth);
}

} // namespace pelvano::rtf
