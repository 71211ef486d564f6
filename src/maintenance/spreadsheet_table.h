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

} // namespace pelvano::maintenance
