/*
 * Converts one CSV list to .xlsx and .xls with LibreOffice and checks that both workbooks read as
 * exactly the rows of the CSV. The conversion runs once in initTestCase into the shared temporary
 * folder, and the whole test is skipped when soffice cannot be found.
 */
#include "maintenance/core/spreadsheet_import.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace pelvano::maintenance;

namespace {

// Turkish text, numbers whole and not, quoted separators and line breaks, gaps, and a last
// used cell far below the others.
QByteArray listCsv() {
    // Four records, the third spanning a quoted line break, then rows 5 to 249 with orta in row
    // 100, then x in row 250: 250 rows in all, 3 columns wide.
    QByteArray csv = "KDV,ÖTV,İşçi ıslak\n42,3.5,-7\n\"a,b\",\"iki\nsatır\",\n,,son\n";
    for (int row = 5; row < 250; ++row)
        csv += row == 100 ? "orta,,\n" : ",,\n";
    csv += ",x,\n";
    return csv;
}

} // namespace

// Workbooks the spreadsheet program writes from the same list read as that list.
class SpreadsheetLibreOfficeTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void workbookReadsAsItsCsv_data();
    void workbookReadsAsItsCsv();

private:
    // Lives for the whole test case, so the files made in initTestCase stay for every data row.
    QTemporaryDir folder_;
};

void SpreadsheetLibreOfficeTest::initTestCase() {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("LibreOffice is not installed");
    QFile csv(folder_.filePath(QStringLiteral("liste.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write(listCsv());
    csv.close();
    for (const QString& format : {QStringLiteral("xlsx"), QStringLiteral("xls")}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME points at the temporary folder, so anything LibreOffice writes under the home
        // directory stays there.
        environment.insert(QStringLiteral("HOME"), folder_.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder_.path());
        process.start(soffice,
                      {QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:44,34,76,1"),
                       QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"),
                       QStringLiteral("out"), csv.fileName()});
        // Waits up to 300 seconds; the output lands in out inside the working folder, and standard
        // error is shown if the file did not appear.
        QVERIFY(process.waitForFinished(300'000));
        QVERIFY2(QFile::exists(folder_.filePath(QStringLiteral("out/liste.") + format)),
                 process.readAllStandardError().constData());
    }
}

void SpreadsheetLibreOfficeTest::workbookReadsAsItsCsv_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("xlsx") << QStringLiteral("out/liste.xlsx");
    QTest::newRow("xls") << QStringLiteral("out/liste.xls");
}

void SpreadsheetLibreOfficeTest::workbookReadsAsItsCsv() {
    QFETCH(QString, name);
    QString error;
    const auto expected = readSpreadsheet(folder_.filePath(QStringLiteral("liste.csv")), &error);
    QVERIFY2(expected, qPrintable(error));
    // A count of 250 shows the CSV reader kept the distant last row; the empty rows in between are
    // compared too.
    QCOMPARE(expected->rows.size(), 250);
    const auto table = readSpreadsheet(folder_.filePath(name), &error);
    QVERIFY2(table, qPrintable(error));
    QCOMPARE(table->rows, expected->rows);
    QCOMPARE(table->columns, 3);
}

QTEST_GUILESS_MAIN(SpreadsheetLibreOfficeTest)
#include "test_spreadsheet_libreoffice.moc"
