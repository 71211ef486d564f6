#pragma once

#include <QList>
#include <QStringList>

namespace pelvano::maintenance {

// The used block of a worksheet: row i of the sheet is rows[i], starting at the first
// sheet row; trailing empty rows and columns are left out, and a row may be shorter than
// `columns` where its last cells are empty.
struct SpreadsheetTable {
    QList<QStringList> rows;
    int columns = 0;
};

// The largest worksheet a replacement list takes.
constexpr int kMaxSheetRows = 99999;
constexpr int kMaxSheetColumns = 99;
// The most a list holds within that extent: filled cells, and characters in all of them. Far
// above 99,999 pairs with their count columns; a sheet past either is no list, and reading it
// on would only take memory and time.
constexpr qint64 kMaxListCells = 1'000'000;
constexpr qint64 kMaxListCharacters = 32'000'000;

} // namespace pelvano::maintenance
