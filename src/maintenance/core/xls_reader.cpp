/*
 * Reads the first worksheet of a binary .xls workbook through FreeXL into a SpreadsheetTable.
 * readXls opens the file through Workbook, which closes the FreeXL handle on every return path. It
 * rejects protected or sheetless workbooks and checks the declared dimensions with a TableBuilder
 * before any cell is read. It then walks every row and each kept column in order, turning each
 * FreeXL value into text. The first failure stops the read, and the reason names the file and, for
 * a cell, the row.
 */
#include "xls_reader.h"

#include "cell_number.h"
#include "table_builder.h"

#include <QFile>

#include <freexl.h>

#include <algorithm>

namespace pelvano::maintenance {

namespace {

// Owns one FreeXL handle. Copying is deleted because two copies would each close the same handle.
class Workbook {
public:
    Workbook() = default;
    ~Workbook() {
        if (handle_)
            freexl_close(handle_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // A failed open leaves nothing to close. FreeXL opens by name: the name of the open file
    // in /proc is that very file, whatever has since taken its place in the folder.
    int open(const QFile& file) {
        const QByteArray name = "/proc/self/fd/" + QByteArray::number(file.handle());
        const int result = freexl_open(name.constData(), &handle_);
        if (result != FREEXL_OK)
            handle_ = nullptr;
        return result;
    }
    const void* handle() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

// Integers print as plain decimals and doubles go through numberCellText. Text, date, datetime and
// time cells already come from FreeXL as UTF-8 text. Any other type gives an empty string, which
// setCell skips.
QString cellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return numberCellText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(cell.value.text_value);
    default:
        return {};
    }
}

bool isPasswordProtected(const void* handle) {
    // A failed info query counts as not protected.
    unsigned int obfuscation = 0;
    return freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &obfuscation) == FREEXL_OK &&
           obfuscation == FREEXL_BIFF_OBFUSCATED;
}

} // namespace

std::optional<SpreadsheetTable> readXls(const QFile& file, const QString& fileName, QString* error,
                                        int keptColumns) {
    const auto fail = [&](const QString& what) -> std::optional<SpreadsheetTable> {
        if (error)
            *error = QStringLiteral("%1: %2").arg(fileName, what);
        return std::nullopt;
    };
    Workbook workbook;
    const int opened = workbook.open(file);
    if (opened != FREEXL_OK)
        return fail(QStringLiteral("not a readable Excel workbook (FreeXL error %1).").arg(opened));
    // For an encrypted workbook FreeXL reports success without a handle; a handle it does
    // give may still say the workbook is protected.
    if (!workbook.handle() || isPasswordProtected(workbook.handle()))
        return fail(QStringLiteral("the workbook is password-protected."));
    unsigned int sheets = 0;
    // Only sheet 0 is selected. A workbook that reports no sheets, or whose first sheet cannot be
    // selected, fails here.
    if (freexl_get_info(workbook.handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK ||
        sheets == 0 || freexl_select_active_worksheet(workbook.handle(), 0) != FREEXL_OK)
        return fail(QStringLiteral("the workbook has no worksheet."));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(workbook.handle(), &rows, &columns) != FREEXL_OK)
        return fail(QStringLiteral("the worksheet's size cannot be read."));
    TableBuilder table(fileName, keptColumns);
    // The whole declared size is checked, including columns that will not be kept, so an oversized
    // sheet fails before any cell is read. checkExtent fills *error itself.
    if (!table.checkExtent(rows, columns, error))
        return std::nullopt;
    // Columns right of keptColumns are never fetched: 40 columns with keptColumns 3 reads columns
    // 0 to 2 only.
    const unsigned short read = std::min(columns, static_cast<unsigned short>(keptColumns));
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < read; ++column) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(workbook.handle(), row, column, &cell) != FREEXL_OK) {
                if (error)
                    *error = table.problemAt(int(row), QStringLiteral("a cell cannot be read."));
                return std::nullopt;
            }
            // Null cells become empty text and are skipped. On failure setCell has already written
            // *error.
            if (!table.setCell(int(row), int(column), cellText(cell), error))
                return std::nullopt;
        }
    }
    return table.take();
}

} // namespace pelvano::maintenance
