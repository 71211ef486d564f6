#pragma once

#include "maintenance/spreadsheet_table.h"

#include <QString>

#include <optional>

namespace pelvano::maintenance {

// The first worksheet of a binary Excel workbook (.xls), read with FreeXL. Whole numbers
// come without a decimal part. Nothing, with a reason naming the file, for a damaged,
// password-protected or too large workbook.
std::optional<SpreadsheetTable> readXls(const QString& path, QString* error = nullptr);

} // namespace pelvano::maintenance
