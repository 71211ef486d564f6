#pragma once

#include "spreadsheet_table.h"

#include <QString>

#include <optional>

namespace pelvano::maintenance {

// The first worksheet of the file, read whole, by its suffix: .csv, .xlsx or .xls. Only a
// regular file is read (a symbolic link is followed to one); a FIFO, a device or a file larger
// than any list is refused before its content is read. Only the `keptColumns` leftmost
// columns are kept. Nothing, with a reason naming the file (and the row where there is one),
// when it cannot be read.
std::optional<SpreadsheetTable> readSpreadsheet(const QString& path, QString* error = nullptr,
                                                int keptColumns = kMaxSheetColumns);

} // namespace pelvano::maintenance
