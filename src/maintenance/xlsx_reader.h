#pragma once

#include "maintenance/spreadsheet_table.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelvano::maintenance {

// The first worksheet of an Office Open XML workbook (.xlsx), found through the workbook's
// relations; shared and inline strings; cells placed by their references. External entities
// are never loaded. Nothing, with a reason naming the file, for a damaged, encrypted or too
// large workbook.
std::optional<SpreadsheetTable> readXlsx(const QByteArray& bytes, const QString& fileName,
                                         QString* error = nullptr);

} // namespace pelvano::maintenance
