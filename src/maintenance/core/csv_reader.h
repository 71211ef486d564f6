#pragma once

#include "spreadsheet_table.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelvano::maintenance {

// Comma- or semicolon-separated text (the separator the first line uses more), UTF-8 with or
// without a byte-order mark, else code page 1254. Quoted cells may hold separators, line
// breaks and doubled quotes. Nothing, with a reason naming the file and row, for a file that
// is not text, has an unclosed quote or is too large. Only the `keptColumns` leftmost columns
// are kept.
std::optional<SpreadsheetTable> readCsv(const QByteArray& bytes, const QString& fileName,
                                        QString* error = nullptr,
                                        int keptColumns = kMaxSheetColumns);

} // namespace pelvano::maintenance
