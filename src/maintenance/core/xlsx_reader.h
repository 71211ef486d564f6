#pragma once

#include "spreadsheet_table.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelvano::maintenance {

// The first worksheet of an Office Open XML workbook (.xlsx), found through the workbook's
// relations; shared and inline strings; cells placed by their references. External entities
// are never loaded. Nothing, with a reason naming the file, for a damaged, encrypted or too
// large workbook: each part is inflated as it is read, up to a cap of its own. Only the
// `keptColumns` leftmost columns are kept.
std::optional<SpreadsheetTable> readXlsx(const QByteArray& bytes, const QString& fileName,
                                         QString* error = nullptr,
                                         int keptColumns = kMaxSheetColumns);

} // namespace pelvano::maintenance
