/*
 * Turns cell-by-cell input from the spreadsheet readers into a SpreadsheetTable and enforces the
 * sheet extent and list limits as it goes. setCell takes positions in any order: rows and columns
 * grow to the furthest kept cell, and the counts of filled cells and characters add up across
 * calls. Reasons in *error start with the file name, and problemAt adds a 1-based row. take moves
 * the finished table out.
 */
#include "table_builder.h"

namespace pelvano::maintenance {

TableBuilder::TableBuilder(QString fileName, int keptColumns)
    : fileName_(std::move(fileName)), keptColumns_(keptColumns) {}

bool TableBuilder::checkExtent(qint64 rows, qint64 columns, QString* error) const {
    // Both counts are sizes, not indices, so a sheet of exactly kMaxSheetRows rows still fits.
    if (rows <= kMaxSheetRows && columns <= kMaxSheetColumns)
        return true;
    if (error)
        *error = QStringLiteral("%1: the sheet has %2 rows and %3 columns; a list takes at most "
                                "%4 rows and %5 columns.")
                     .arg(fileName_)
                     .arg(rows)
                     .arg(columns)
                     .arg(kMaxSheetRows)
                     .arg(kMaxSheetColumns);
    return false;
}

bool TableBuilder::setCell(int row, int column, const QString& text, QString* error) {
    // Empty cells are neither checked nor counted, so blanks never trip a limit.
    if (text.isEmpty())
        return true;
    // Indices count from 0, so row 9, column 2 is checked as a 10-row, 3-column extent. Cells in
    // dropped columns still count toward the extent.
    if (!checkExtent(qint64(row) + 1, qint64(column) + 1, error))
        return false;
    if (column >= keptColumns_)
        return true;
    // Only kept cells are counted. Once the cell count is over, the || stops before the characters
    // are added.
    if (++cells_ > kMaxListCells || (characters_ += text.size()) > kMaxListCharacters) {
        if (error)
            *error = problemAt(row, QStringLiteral("the sheet holds more than %1 filled cells or "
                                                   "%2 characters; that is no list.")
                                        .arg(kMaxListCells)
                                        .arg(kMaxListCharacters));
        return false;
    }
    if (table_.rows.size() <= row)
        table_.rows.resize(row + 1);
    QStringList& cells = table_.rows[row];
    if (cells.size() <= column)
        cells.resize(column + 1);
    cells[column] = text;
    // The table is as wide as its rightmost kept cell, even when earlier rows are shorter.
    table_.columns = qMax(table_.columns, column + 1);
    return true;
}

QString TableBuilder::problemAt(int row, const QString& what) const {
    return QStringLiteral("%1, row %2: %3").arg(fileName_).arg(row + 1).arg(what);
}

QString TableBuilder::named(const QString& what) const {
    return QStringLiteral("%1: %2").arg(fileName_, what);
}

SpreadsheetTable TableBuilder::take() {
    return std::move(table_);
}

} // namespace pelvano::maintenance
