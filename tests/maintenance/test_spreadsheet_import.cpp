/*
 * Tests the list readers that turn a CSV file, an Excel workbook package or an older .xls workbook
 * into rows of strings plus a column count. readCsv and readXlsx take bytes and a name that
 * prefixes every error message, and on refusal they return nothing and set a reason;
 * readSpreadsheet takes a path and picks a reader by its suffix. The helpers in the anonymous
 * namespace build workbook packages in memory with libzip, so each case can vary a single part.
 * Several cases probe the bounds: 99999 rows, 99 columns, part sizes after inflation, and the
 * counts of filled cells and characters.
 */
#include "maintenance/core/csv_reader.h"
#include "maintenance/core/spreadsheet_import.h"
#include "maintenance/core/xlsx_reader.h"
#include "support/special_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

#include <map>

using namespace pelvano::maintenance;
using pelvano::testing::SpecialFile;

namespace {

using Parts = std::map<QString, QByteArray>;

// Writes the parts into a zip in a temporary folder and returns its bytes, or an empty array if
// the file cannot be read back. zip_source_buffer is given 0 for freeing, so libzip reads the
// caller's data in place; the parts must outlive zip_close, which is where the archive is written.
// std::map orders the parts by name.
QByteArray zipped(const Parts& parts) {
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("p.zip")));
    int error = 0;
    zip_t* zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, data] : parts) {
        zip_source_t* source =
            zip_source_buffer(zip, data.constData(), zip_uint64_t(data.size()), 0);
        zip_file_add(zip, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE);
    }
    zip_close(zip);
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Root relation of the package, naming xl/workbook.xml as the office document.
constexpr char kRootRelations[] =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";

// A workbook whose first sheet is the second part, to show the sheet is found by relation.
Parts workbook(const QByteArray& sheet, const QByteArray& strings) {
    // The sheet list names rId7 first, and rId7 targets the second worksheet by an absolute path
    // while rId1 targets sheet1.xml relatively. The relationships prefix is x rather than the
    // customary r, so the reader must go by namespace. sheet1 holds "eski", which must never
    // appear in a result.
    Parts parts{
        {QStringLiteral("_rels/.rels"), kRootRelations},
        {QStringLiteral("xl/workbook.xml"),
         R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
         R"(xmlns:x="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
         R"(<sheet name="Liste" sheetId="2" x:id="rId7"/><sheet name="Eski" sheetId="1" x:id="rId1"/></sheets></workbook>)"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
         R"(<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>)"
         R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
         R"(</Relationships>)"},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
         R"(<row r="1"><c r="A1" t="inlineStr"><is><t>eski</t></is></c></row></sheetData></worksheet>)"},
        {QStringLiteral("xl/worksheets/sheet2.xml"), sheet}};
    // An empty strings argument still yields a shared strings part: an empty sst element.
    parts[QStringLiteral("xl/sharedStrings.xml")] =
        strings.isEmpty() ? QByteArray("<sst/>") : strings;
    return parts;
}

// The default dimension A1:C3 stays within the limits; cases pass their own to exercise the size
// check.
QByteArray sheet(const QByteArray& rows, const QByteArray& dimension = "A1:C3") {
    return R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
           R"(<dimension ref=")" +
           dimension + R"("/><sheetData>)" + rows + "</sheetData></worksheet>";
}

// Index 0 is KDV; index 1 is rich text in two runs, "Katma " and bold "Değer", plus a phonetic run
// x that must not end up in the text.
const QByteArray kStrings =
    R"(<?xml version="1.0"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<si><t>KDV</t></si><si><r><t>Katma </t></r><r><rPr><b/></rPr><t>Değer</t></r><rPh><t>x</t></rPh></si></sst>)";

using Rows = QList<QStringList>;

} // namespace

class SpreadsheetImportTest final : public QObject {
    Q_OBJECT

private slots:
    void csvCells_data();
    void csvCells();
    void csvRefusals_data();
    void csvRefusals();
    void xlsxFirstSheetByRelation();
    void xlsxRefusals_data();
    void xlsxRefusals();
    void xlsxNeverLoadsExternalEntities();
    void filesByTheirSuffix();
    void xlsRefusesAPasswordProtectedWorkbook();
    void listsThatAreSpecialFilesAreRefusedAtOnce_data();
    void listsThatAreSpecialFilesAreRefusedAtOnce();
    void filledCellsAndCharactersAreBounded_data();
    void filledCellsAndCharactersAreBounded();
};

void SpreadsheetImportTest::csvCells_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("columns");

    // Each row gives the file bytes, the rows expected and the column count, which is the width of
    // the widest row.
    QTest::newRow("comma, UTF-8 with mark") << QByteArray("\xEF\xBB\xBFKDV,ÖTV\nvergi,harç\n")
                                            << Rows{{"KDV", "ÖTV"}, {"vergi", "harç"}} << 2;
    // Semicolons separate here, so the comma in b,c stays inside the cell; the bytes are in code
    // page 1254, as the row name says, and CRLF ends each row.
    QTest::newRow("semicolon, code page 1254")
        << QByteArray("\xDD\xFE;\xFE\xFD\r\na;b,c\r\n") << Rows{{"İş", "şı"}, {"a", "b,c"}} << 2;
    QTest::newRow("quotes, doubled quotes and line breaks")
        << QByteArray("\"a,b\",\"say \"\"x\"\"\"\n\"iki\nsatır\",z\n")
        << Rows{{"a,b", "say \"x\""}, {"iki\nsatır", "z"}} << 2;
    // Trailing empty cells are dropped (",b,," gives two cells), an empty line in the middle stays
    // as an empty row, and empty lines at the end are dropped.
    QTest::newRow("gaps and trailing empties")
        << QByteArray(",b,,\n\n,,c\n\n\n") << Rows{{"", "b"}, {}, {"", "", "c"}} << 3;
    QTest::newRow("no final line break") << QByteArray("a,b") << Rows{{"a", "b"}} << 2;
    // An empty file is read, not refused: no rows and zero columns.
    QTest::newRow("empty file") << QByteArray() << Rows{} << 0;
}

void SpreadsheetImportTest::csvCells() {
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, rows);
    QFETCH(int, columns);
    QString error;
    const auto table = readCsv(bytes, QStringLiteral("liste.csv"), &error);
    QVERIFY2(table, qPrintable(error));
    QCOMPARE(table->rows, rows);
    QCOMPARE(table->columns, columns);
}

void SpreadsheetImportTest::csvRefusals_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // The quote opens in row 2 and is never closed, so the error names row 2.
    QTest::newRow("unclosed quote")
        << QByteArray("a,b\nc,\"d\ne\n") << "liste.csv, row 2: a quote is not closed.";
    QTest::newRow("binary") << QByteArray("PK\x03\x04\0\0", 6) << "liste.csv: not a text file.";
    // 99 commas and then x make one row of 100 cells, one past the 99-column limit.
    QByteArray wide = QByteArray(99, ',') + "x\n";
    QTest::newRow("100 columns") << wide
                                 << "liste.csv: the sheet has 1 rows and 100 columns; a list "
                                    "takes at most 99999 rows and 99 columns.";
    // 99999 line breaks and then x put x in row 100000, so a last row counts even without a final
    // line break.
    QTest::newRow("100,000 rows") << QByteArray(99999, '\n') + "x"
                                  << "liste.csv: the sheet has 100000 rows and 1 columns; a list "
                                     "takes at most 99999 rows and 99 columns.";
}

void SpreadsheetImportTest::csvRefusals() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QString reason;
    QVERIFY(!readCsv(bytes, QStringLiteral("liste.csv"), &reason));
    QCOMPARE(reason, error);
}

void SpreadsheetImportTest::xlsxFirstSheetByRelation() {
    // Row 1 skips B1, which reads as an empty cell; row 2 is absent and reads as an empty row. Row
    // 3 keeps numbers as written and shows a boolean 1 as TRUE. The last row has no r attribute,
    // so it follows row 3 as row 4, its cells fill A and B in order, and the formula cell gives
    // its cached value KDV.
    const QByteArray rows =
        R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>)"
        R"(<row r="3"><c r="A3"><v>42</v></c><c r="B3"><v>3.5</v></c><c r="C3" t="b"><v>1</v></c></row>)"
        R"(<row><c t="inlineStr"><is><t>satır</t></is></c><c t="str"><f>A1</f><v>KDV</v></c></row>)";
    QString error;
    const auto table = readXlsx(zipped(workbook(sheet(rows, "A1:C4"), kStrings)),
                                QStringLiteral("l.xlsx"), &error);
    QVERIFY2(table, qPrintable(error));
    QCOMPARE(table->rows,
             (Rows{{"KDV", "", "Katma Değer"}, {}, {"42", "3.5", "TRUE"}, {"satır", "KDV"}}));
    QCOMPARE(table->columns, 3);
}

void SpreadsheetImportTest::xlsxRefusals_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // The reason in parentheses is the zip library's own message.
    QTest::newRow("not a package")
        << QByteArray("garbage") << "l.xlsx: not an Excel workbook (Not a zip archive).";
    // These bytes, which the row names encrypted, must be refused as encrypted rather than as
    // something that is not a package.
    QTest::newRow("encrypted") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 rest")
                               << "l.xlsx: the workbook is encrypted (password-protected).";
    QTest::newRow("no workbook part") << zipped({{QStringLiteral("_rels/.rels"), kRootRelations}})
                                      << "l.xlsx: the workbook part is missing.";
    // The dimension alone claims 100000 rows of 2 columns; the sheet holds no cells, so the
    // refusal comes from that element before any row is read.
    QTest::newRow("too large before any cell is read")
        << zipped(workbook(sheet("", "A1:B100000"), {}))
        << "l.xlsx: the sheet has 100000 rows and 2 columns; a list takes at most 99999 rows "
           "and 99 columns.";
    // Index 5, while kStrings holds only indexes 0 and 1.
    QTest::newRow("missing shared string")
        << zipped(workbook(sheet(R"(<row r="2"><c r="A2" t="s"><v>5</v></c></row>)"), kStrings))
        << "l.xlsx, row 2: a shared string is missing.";
    // Parts that deflate to almost nothing but inflate without end.
    QTest::newRow("shared strings inflating past their cap")
        << zipped(workbook(sheet(""),
                           "<sst><si><t>" + QByteArray((64 << 20) + 1, ' ') + "</t></si></sst>"))
        << "l.xlsx: the part xl/sharedStrings.xml inflates to more than 64 MiB; that is no list.";
    // One byte past 128 MiB of spaces; the cap on the sheet part is twice the cap on the shared
    // strings part.
    QTest::newRow("sheet inflating past its cap")
        << zipped(workbook(sheet(QByteArray((128 << 20) + 1, ' ')), {}))
        << "l.xlsx: the part xl/worksheets/sheet2.xml inflates to more than 128 MiB; that is no "
           "list.";
    // The c element is never closed, so the XML parser's message is given in parentheses together
    // with the row where parsing failed.
    QTest::newRow("damaged sheet")
        << zipped(workbook(sheet(R"(<row r="1"><c r="A1"><v>1</v></row>)"), {}))
        << "l.xlsx, row 1: the worksheet is damaged (Opening and ending tag mismatch.).";
}

void SpreadsheetImportTest::xlsxRefusals() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QString reason;
    QVERIFY(!readXlsx(bytes, QStringLiteral("l.xlsx"), &reason));
    QCOMPARE(reason, error);
}

// The worksheet declares an external entity that points at a file holding gizli. Either outcome
// passes: the table is read with the entity expanding to nothing, which gives [], or it is refused
// with an error that does not quote the file.
void SpreadsheetImportTest::xlsxNeverLoadsExternalEntities() {
    QTemporaryDir folder;
    QFile secret(folder.filePath(QStringLiteral("secret.txt")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("gizli");
    secret.close();
    const QByteArray xml =
        R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY e SYSTEM "file://)" +
        QFile::encodeName(secret.fileName()) +
        R"(">]><worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>[&e;]</t></is></c>)"
        R"(</row></sheetData></worksheet>)";
    QString error;
    const auto table = readXlsx(zipped(workbook(xml, {})), QStringLiteral("l.xlsx"), &error);
    if (table)
        QCOMPARE(table->rows, Rows{{"[]"}});
    else
        QVERIFY2(!error.contains(QStringLiteral("gizli")), qPrintable(error));
}

void SpreadsheetImportTest::filesByTheirSuffix() {
    QTemporaryDir folder;
    // QVERIFY inside the lambda returns only from the lambda, so a failed write marks the test
    // failed while the test function carries on.
    const auto write = [&folder](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("a.CSV"), "x;y\n");
    write(QStringLiteral("b.xlsx"),
          zipped(workbook(sheet(R"(<row r="1"><c r="B1"><v>7</v></c></row>)"), {})));
    write(QStringLiteral("c.xls"), "not a workbook");
    write(QStringLiteral("d.txt"), "x,y\n");

    QString error;
    // The suffix matches regardless of case, and a.CSV is read with its semicolon separator.
    QCOMPARE(readSpreadsheet(folder.filePath(QStringLiteral("a.CSV")), &error)->rows,
             (Rows{{"x", "y"}}));
    // Only B1 is filled, so A1 reads as an empty cell.
    QCOMPARE(readSpreadsheet(folder.filePath(QStringLiteral("b.xlsx")), &error)->rows,
             (Rows{{"", "7"}}));
    QVERIFY(!readSpreadsheet(folder.filePath(QStringLiteral("c.xls")), &error));
    QVERIFY2(error.startsWith(QStringLiteral("c.xls: not a readable Excel workbook")),
             qPrintable(error));
    // d.txt holds valid CSV but is refused for its suffix alone.
    QVERIFY(!readSpreadsheet(folder.filePath(QStringLiteral("d.txt")), &error));
    QCOMPARE(error, QStringLiteral("d.txt: not a .csv, .xlsx or .xls file."));
    // A file that does not exist gives an error that starts with its name.
    QVERIFY(!readSpreadsheet(folder.filePath(QStringLiteral("yok.csv")), &error));
    QVERIFY2(error.startsWith(QStringLiteral("yok.csv: ")), qPrintable(error));
}

// The workbook was saved with a password by the spreadsheet program (password_list.sh); its
// cells are those of password_list.csv beside it.
void SpreadsheetImportTest::xlsRefusesAPasswordProtectedWorkbook() {
    // The fixture is found under PELVANO_SOURCE_DIR; the existence check prints the path when the
    // file is absent.
    const QString path = qEnvironmentVariable("PELVANO_SOURCE_DIR") +
                         QStringLiteral("/tests/maintenance/password_list.xls");
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QString error;
    QVERIFY(!readSpreadsheet(path, &error));
    QCOMPARE(error, QStringLiteral("password_list.xls: the workbook is password-protected."));
}

// Each kind is tried under all three suffixes, so every reader must refuse it; the reason follows
// the file name and ": ".
void SpreadsheetImportTest::listsThatAreSpecialFilesAreRefusedAtOnce_data() {
    QTest::addColumn<SpecialFile>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << SpecialFile::Fifo << QStringLiteral("Is a FIFO, not a regular file");
    // The link's target is a character device, so the check must look at what the link points to,
    // not at the link.
    QTest::newRow("link to /dev/zero")
        << SpecialFile::DeviceLink << QStringLiteral("Is a character device, not a regular file");
}

void SpreadsheetImportTest::listsThatAreSpecialFilesAreRefusedAtOnce() {
    QFETCH(SpecialFile, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    for (const QString& name :
         {QStringLiteral("liste.csv"), QStringLiteral("liste.xlsx"), QStringLiteral("liste.xls")}) {
        QVERIFY(pelvano::testing::makeSpecialFile(kind, folder.filePath(name)));
        QString error;
        QVERIFY(!readSpreadsheet(folder.filePath(name), &error));
        QCOMPARE(error, name + QStringLiteral(": ") + reason);
    }
}

// A sheet within the extent of a list may still hold far more than any list; only the
// columns kept count, so the command line, which reads two, takes a wide sheet.
void SpreadsheetImportTest::filledCellsAndCharactersAreBounded_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("keptColumns");
    QTest::addColumn<QString>("error");
    // 99999 rows of 11 cells make 1,099,989 cells, while staying within the row and column limits.
    QByteArray elevenColumns;
    for (int row = 0; row < 99999; ++row)
        elevenColumns += "a,b,c,d,e,f,g,h,i,j,k\n";
    const QString tooMuch = QStringLiteral(": the sheet holds more than 1000000 filled cells or "
                                           "32000000 characters; that is no list.");
    // After 90909 rows the count is 999,999; row 90910 brings it to 1,000,010, past one million,
    // so the error names that row.
    QTest::newRow("1,099,989 cells")
        << elevenColumns << 99 << QStringLiteral("liste.csv, row 90910") + tooMuch;
    // Keeping two columns counts 2 cells per row, 199,998 in all, so the same sheet is read with 2
    // columns.
    QTest::newRow("the same, two columns kept") << elevenColumns << 2 << QString();
    // One cell x and one cell of 32,000,000 y give 32,000,001 characters in row 1, one past that
    // limit.
    QTest::newRow("32,000,001 characters") << QByteArray("x," + QByteArray(32'000'000, 'y')) << 99
                                           << QStringLiteral("liste.csv, row 1") + tooMuch;
}

void SpreadsheetImportTest::filledCellsAndCharactersAreBounded() {
    QFETCH(QByteArray, csv);
    QFETCH(int, keptColumns);
    QFETCH(QString, error);
    QString reason;
    // The fourth argument is how many columns are kept; the cases that pass 99 keep every column a
    // list allows.
    const auto table = readCsv(csv, QStringLiteral("liste.csv"), &reason, keptColumns);
    QCOMPARE(reason, error);
    if (error.isEmpty()) {
        QVERIFY(table);
        QCOMPARE(table->rows.size(), 99999);
        QCOMPARE(table->columns, 2);
        QCOMPARE(table->rows.last(), (QStringList{"a", "b"}));
    }
}

QTEST_GUILESS_MAIN(SpreadsheetImportTest)
#include "test_spreadsheet_import.moc"
