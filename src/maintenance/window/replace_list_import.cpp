/*
 * Reads a spreadsheet into a ListFile for the replacement list, so that callers get either a table
 * with rows or a reason naming the file.
 */
#include "replace_list_import.h"

#include "maintenance/core/spreadsheet_import.h"

#include <QFileInfo>

namespace pelvano::maintenance {

QString listFileFilter() {
    return QStringLiteral("Excel Dosyaları (*.xls *.xlsx *.csv)");
}

ListFile readListFile(const QString& path) {
    ListFile file;
    file.table = readSpreadsheet(path, &file.error);
    if (file.table && file.table->rows.isEmpty()) {
        // Dropping the table makes an empty sheet look to the caller like a failed read.
        file.table.reset();
        file.error = QStringLiteral("%1: the first worksheet holds no cells.")
                         .arg(QFileInfo(path).fileName());
    }
    return file;
}

} // namespace pelvano::maintenance
