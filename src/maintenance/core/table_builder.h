#pragma once

#include "spreadsheet_table.h"

#include <QString>

#include <optional>

namespace pelvano::maintenance {

// Collects cells by position, as the readers meet them, and checks the size limits as it
// goes; the reasons it gives name the file and the row. Cells right of the kept columns are
// checked for the extent but neither kept nor counted.
class TableBuilder {
public:
    explicit TableBuilder(QString fileName, int keptColumns = kMaxSheetColumns);

    // row and column count from 0. False, with the reason in *error, beyond the limits.
    bool setCell(int row, int column, const QString& text, QString* error);
    // Whether a sheet of this extent fits, before its cells are read.
    bool checkExtent(qint64 rows, qint64 columns, QString* error) const;
    QString problemAt(int row, const QString& what) const;
    // A problem of the whole file: "FILE: WHAT".
    QString named(const QString& what) const;
    SpreadsheetTable take();

private:
    QString fileName_;
    int keptColumns_;
    SpreadsheetTable table_;
    qint64 cells_ = 0;
    qint64 characters_ = 0;
};

} // namespace pelvano::maintenance
