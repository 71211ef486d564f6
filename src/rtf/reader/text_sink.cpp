/*
 * Collects plain text while holding tables apart. Inside a table, text goes to the current cell of
 * the innermost table. Closing a table writes its cells, in row order, into whatever output
 * encloses it, so nested tables land in their parent's cell. takeText closes any table still open
 * and turns no-break spaces and line separators into plain characters.
 */
#include "text_sink.h"

#include <algorithm>

namespace pelvano::rtf {

QString& TextSink::output() {
    if (tables_.empty())
        return text_;
    Table& table = tables_.back();
    // A new Table starts with one row of one cell, so text before any enterCell lands in cell 0,0.
    return table.rows[table.row][table.column];
}

void TextSink::insertText(QStringView text, const CharState&) {
    output().append(text);
}

void TextSink::breakBlock() {
    output().append(u'\n');
}

void TextSink::openTable() {
    // A newline sets the table frame apart from the text before the grid.
    output().append(u'\n');
    tables_.emplace_back();
}

void TextSink::enterCell(int row, int column) {
    Table& table = tables_.back();
    // The grid only grows, so a cell reached earlier keeps its text.
    if (row >= int(table.rows.size()))
        table.rows.resize(row + 1);
    std::vector<QString>& cells = table.rows[row];
    if (column >= int(cells.size()))
        cells.resize(column + 1);
    table.row = row;
    table.column = column;
}

void TextSink::closeTable() {
    // The table is moved out and popped before output() is called, so its text goes to the
    // enclosing cell or to text_.
    const Table table = std::move(tables_.back());
    tables_.pop_back();
    std::size_t columns = 0;
    // Ragged rows are padded to the widest row: rows of 1 and 3 cells write 6 cells, with the
    // missing ones as blank lines.
    for (const auto& cells : table.rows)
        columns = std::max(columns, cells.size());
    QString& out = output();
    bool first = true;
    for (const auto& cells : table.rows) {
        for (std::size_t column = 0; column < columns; ++column) {
            if (!first)
                out.append(u'\n');
            first = false;
            if (column < cells.size())
                out.append(cells[column]);
        }
    }
    out.append(u'\n');
}

QString TextSink::takeText() {
    // Tables the input left open are flushed innermost first, each into its parent.
    while (!tables_.empty())
        closeTable();
    text_.replace(QChar::Nbsp, u' ');
    text_.replace(QChar::LineSeparator, u'\n');
    return std::move(text_);
}

} // namespace pelvano::rtf
