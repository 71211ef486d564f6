#pragma once

#include "maintenance/spreadsheet_table.h"

#include <QString>

#include <optional>

namespace pelvano::maintenance {

// Collects cells by position, as the readers meet them, and checks the size limits as it
// goes; the reasons it gives name the file and the row.
class TableBuilder {
public:
    explicit TableBuilder(QString fileName);

    // row and column count from 0. False, with the reason in *error, beyond the limits.
    bool setCell(int row, int column, const QString& text, QString* error);
    // Whether a sheet of this extent fits, before its cells are read.
    bool checkExtent(qint64 rows, qint64 columns, QString* error) const;
    QString problemAt(int row, const QString& what) const;
    SpreadsheetTable take();

private:
    QString fileName_;
    SpreadsheetTable table_;
};

} // namespace pelvano::maintenance
