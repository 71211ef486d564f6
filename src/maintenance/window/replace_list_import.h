#pragma once

#include "maintenance/core/spreadsheet_table.h"

#include <QString>

#include <optional>

namespace pelvano::maintenance {

// The open dialog's filter of the spreadsheets a list is imported from.
QString listFileFilter();

// A spreadsheet read whole for the replacement list: its table, or the reason naming the
// file. A sheet without a used cell gives no list. Any thread.
struct ListFile {
    std::optional<SpreadsheetTable> table;
    QString error;
};
ListFile readListFile(const QString& path);

} // namespace pelvano::maintenance
