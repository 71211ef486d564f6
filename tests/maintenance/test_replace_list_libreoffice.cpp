// The replacement list imported from a workbook the spreadsheet program wrote from a CSV file
// reads as that file: text, whole numbers without a decimal part, the last used cell.
#include "maintenance/window/replace_list_dialog.h"
#include "maintenance/window/replace_list_model.h"
#include "maintenance/window/replace_list_runner.h"
#include "support/recording_dialogs.h"

#include <QLineEdit>
#include <QTest>

using namespace pelvano;
using maintenance::ReplaceListDialog;

namespace {

// The dialog only imports here: it never finds a window to run in.
class NoWindows final : public maintenance::ReplaceListRunner {
public:
    bool windowOpen(content::Section) const override { return false; }
    // Answers WindowClosed without ever calling the Finished callback, so nothing this runner is
    // asked to start can run.
    Start start(content::Section, const QList<maintenance::ReplacePair>&, QWidget*,
                maintenance::WindowReplaceRun::Finished) override {
        return Start::WindowClosed;
    }
    void stop() override {}
};

// What one import yields: the text of JvDotNetEdit21 and every table cell, row by row; a
// default-built value with empty text and no rows stands for a failed import and fails the
// comparisons it is handed.
struct Imported {
    QString lastRow;
    QList<QStringList> cells;
};

Imported import(const QString& path) {
    testing::RecordingDialogs dialogs;
    NoWindows runner;
    ReplaceListDialog dialog(dialogs, runner);
    dialogs.openPath = path;
    dialog.importSpreadsheet();
    // Waits, processing events, for the import to report; no message within the wait, or any
    // message list but the single expected one, counts as a failed import.
    if (!QTest::qWaitFor([&] { return !dialogs.messages.isEmpty(); }))
        return {};
    if (dialogs.messages != QStringList{QStringLiteral("Tablo aktarıldı!")}) {
        qWarning() << dialogs.messages;
        return {};
    }
    Imported imported{dialog.findChild<QLineEdit*>("JvDotNetEdit21")->text(), {}};
    const maintenance::ReplaceListModel& table = dialog.table();
    // The model is addressed from 1, so both loops run up to and including the counts.
    for (int row = 1; row <= table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 1; column <= table.columnCount(); ++column)
            cells << table.cell(row, column);
        imported.cells << cells;
    }
    return imported;
}

} // namespace

class ReplaceListLibreOfficeTest final : public QObject {
    Q_OBJECT

private slots:
    void workbookImportsAsItsCsv();
};

void ReplaceListLibreOfficeTest::workbookImportsAsItsCsv() {
    const Imported fromCsv = import(QStringLiteral(LIST_SHEET_CSV));
    // Five rows come back though lastRow is 4: row 4 holds only its third cell and row 5 is empty;
    // 42 stays whole, 3.5 keeps its decimal and a,b stays one cell.
    QCOMPARE(fromCsv.lastRow, QStringLiteral("4"));
    QCOMPARE(fromCsv.cells, QList<QStringList>({{"Katma Değer Vergisi", "KDV", ""},
                                                {"42", "3.5", ""},
                                                {"a,b", "İşçi", ""},
                                                {"", "", "son"},
                                                {"", "", ""}}));
    const Imported fromXls = import(QStringLiteral(LIST_WORKBOOKS "/replace_list_sheet.xls"));
    // The workbook must give the same last row and, cell for cell, the same text.
    QCOMPARE(fromXls.lastRow, fromCsv.lastRow);
    QCOMPARE(fromXls.cells, fromCsv.cells);
}

QTEST_MAIN(ReplaceListLibreOfficeTest)
#include "test_replace_list_libreoffice.moc"
