/*
 * Reads a replacement list from a .csv, .xlsx or .xls file, chosen by its lower-cased suffix.
 * openList opens it as a regular file and refuses it above 96 MiB (100,663,296 bytes) before any
 * content is read. An .xls file is then handed to its reader as the open file. The bytes of a .csv
 * or .xlsx file are read whole through readWhole first. Every error names the file by its name
 * alone.
 */
#include "spreadsheet_import.h"

#include "content/archive/regular_file.h"
#include "content/error_reason.h"
#include "csv_reader.h"
#include "xls_reader.h"
#include "xlsx_reader.h"

#include <QFileInfo>

#include <cerrno>

namespace pelvano::maintenance {

namespace {

// Larger than any list of 99,999 rows in any of the formats.
constexpr qint64 kMaxFileSize = qint64(96) << 20;

QString named(const QString& path, const QString& reason) {
    return QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), reason);
}

std::unique_ptr<QFile> openList(const QString& path, QString* error) {
    QString reason;
    auto file = content::openRegularFile(path, &reason);
    // A result holding no file is reported as a missing file.
    if (file && !*file)
        reason = content::systemErrorText(ENOENT);
    if (!file || !*file) {
        if (error)
            *error = named(path, reason);
        return nullptr;
    }
    if ((*file)->size() > kMaxFileSize) {
        if (error)
            *error = named(path, QStringLiteral("the file is too large for a list."));
        return nullptr;
    }
    return std::move(*file);
}

// A file that grows while it is read is cut at one byte past the limit, and refused.
std::optional<QByteArray> readWhole(QFile& file, const QString& path, QString* error) {
    // Reading one byte past the limit reveals a file that grew after its size was checked: 96 MiB
    // plus one byte read means it is now too large.
    QByteArray bytes = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxFileSize) {
        if (error)
            *error = named(path, bytes.size() > kMaxFileSize
                                     ? QStringLiteral("the file is too large for a list.")
                                     : file.errorString());
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<SpreadsheetTable> readSpreadsheet(const QString& path, QString* error,
                                                int keptColumns) {
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    // The suffix is compared lower-cased, so "LIST.CSV" is accepted.
    if (suffix != u"csv" && suffix != u"xlsx" && suffix != u"xls") {
        if (error)
            *error = QStringLiteral("%1: not a .csv, .xlsx or .xls file.").arg(info.fileName());
        return std::nullopt;
    }
    const auto file = openList(path, error);
    if (!file)
        return std::nullopt;
    if (suffix == u"xls")
        return readXls(*file, info.fileName(), error, keptColumns);
    const auto bytes = readWhole(*file, path, error);
    if (!bytes)
        return std::nullopt;
    return suffix == u"csv" ? readCsv(*bytes, info.fileName(), error, keptColumns)
                            : readXlsx(*bytes, info.fileName(), error, keptColumns);
}

} // namespace pelvano::maintenance
