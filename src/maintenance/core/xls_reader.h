#pragma once

#include "spreadsheet_table.h"

#include <QFile>
#include <QString>

#include <optional>

namespace pelvano::maintenance {

// The first worksheet of a binary Excel workbook (.xls), read with FreeXL. Whole numbers
// come without a decimal part. FreeXL reads the file already open, never what its name may
// lead to by then. Only the `keptColumns` leftmost columns are read. Nothing, with a reason
// naming the file, for a damaged, password-protected or too large workbook.
std::optional<SpreadsheetTable> readXls(const QFile& file, const QString& fileName,
                                        QString* error = nullptr,
                                        int keptColumns = kMaxSheetColumns);

} // namespace pelvano::maintenance
