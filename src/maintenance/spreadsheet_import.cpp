/*
 * Reads a spreadsheet file into a SpreadsheetTable, choosing the reader by the file's suffix
 * compared without case. An .xls file goes straight to readXls with its path, while .csv and .xlsx
 * files are first read whole into memory under a size limit and their bytes passed to readCsv or
 * readXlsx, along with the file name for their messages. Any other suffix is refused. Every
 * failure returns nothing and, when error is not null, a reason that starts with the file's name.
 */
#include "maintenance/spreadsheet_import.h"

#include "maintenance/csv_reader.h"
#include "maintenance/xls_reader.h"
#include "maintenance/xlsx_reader.h"

#include <QFile>
#include <QFileInfo>

namespace pelvano::maintenance {

namespace {

// Larger than any list of 99,999 rows in any of the formats.
constexpr qint64 kMaxFileSize = qint64(256) << 20;

std::optional<QByteArray> readWhole(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), file.errorString());
        return std::nullopt;
    }
    // The size is checked before readAll, so an oversized file is refused without being loaded
    // into memory.
    if (file.size() > kMaxFileSize) {
        if (error)
            *error = QStringLiteral("%1: the file is too large for a list.")
                         .arg(QFileInfo(path).fileName());
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

std::optional<SpreadsheetTable> readSpreadsheet(const QString& path, QString* error) {
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    // readXls opens the file from its path itself, so readWhole and its size limit are not used
    // for .xls.
    if (suffix == u"xls")
        return readXls(path, error);
    if (suffix != u"csv" && suffix != u"xlsx") {
        if (error)
            *error = QStringLiteral("%1: not a .csv, .xlsx or .xls file.").arg(info.fileName());
        return std::nullopt;
    }
    const auto bytes = readWhole(path, error);
    if (!bytes)
        return std::nullopt;
    // For example, "List.CSV" gives the suffix "csv" and goes to readCsv, and "List.xlsx" goes to
    // readXlsx.
    return suffix == u"csv" ? readCsv(*bytes, info.fileName(), error)
                            : readXlsx(*bytes, info.fileName(), error);
}

} // namespace pelvano::maintenance
