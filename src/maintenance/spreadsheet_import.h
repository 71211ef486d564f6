#pragma once

#include "maintenance/spreadsheet_table.h"

#include <QString>

#include <optional>

namespace pelvano::maintenance {

// The first worksheet of the file, read whole, by its suffix: .csv, .xlsx or .xls. Nothing,
// with a reason naming the file (and the row where there is one), when it cannot be read.
std::optional<SpreadsheetTable> readSpreadsheet(const QString& path, QString* error = nullptr);

} // namespace pelvano::maintenance
