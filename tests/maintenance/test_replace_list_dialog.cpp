// The replacement-list dialog: its look, the rows a run sends and what it writes back, the
// checks before a run, stopping, and the table's import and renewal.
#include "maintenance/window/replace_list_dialog.h"
#include "maintenance/window/replace_list_model.h"
#include "maintenance/window/replace_list_runner.h"
#include "maintenance/window/replace_list_table.h"
#include "support/recording_dialogs.h"

#include <QAbstractButton>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

using namespace pelvano;
using content::Section;
using maintenance::ReplaceListDialog;
using maintenance::ReplaceListRunner;
using maintenance::ReplacePair;
using maintenance::WindowReplaceRun;
using maintenance::WindowRunReport;
using Answer = dialogs::UserDialogs::Answer;

// Section and Answer need metatype registration to serve as data columns and QFETCH targets;
// Ending is registered below for the same reason.
Q_DECLARE_METATYPE(Section)
Q_DECLARE_METATYPE(Answer)

namespace {

// Stands for the window's run: records what is sent and ends when the test says.
class FakeRunner final : public ReplaceListRunner {
public:
    // The value windowOpen returns for any section; a test sets it false to act as a closed
    // window.
    bool open = true;
    // What start reports back; any answer but Started leaves finished untouched.
    Start answer = Start::Started;
    QList<QStringList> runs; // each run's pairs as "find>replacement"
    // The section of the latest start, empty until one happens.
    std::optional<Section> section;
    // The callback kept from a Started run; tests call it with a report to end the run the way the
    // window would.
    WindowReplaceRun::Finished finished;
    int stops = 0;

    bool windowOpen(Section) const override { return open; }
    // Records the section and the pairs as "find>replacement", then keeps done only when answering
    // Started, so a refused start leaves finished as it was.
    Start start(Section in, const QList<ReplacePair>& pairs, QWidget*,
                WindowReplaceRun::Finished done) override {
        section = in;
        QStringList sent;
        for (const ReplacePair& pair : pairs)
            sent << pair.find + u'>' + pair.replacement;
        runs << sent;
        if (answer == Start::Started)
            finished = std::move(done);
        return answer;
    }
    // Counts stop requests without ending anything; a run ends only when the test calls finished.
    void stop() override { ++stops; }
};

enum class Ending { Written, Stopped, Declined, Failed };

// Sets at most one of written, stopped and declined from the ending, and only Failed carries a
// failure text; perPair goes through unchanged.
WindowRunReport ended(Ending ending, const QList<qint64>& perPair) {
    WindowRunReport report;
    report.perPair = perPair;
    report.written = ending == Ending::Written;
    report.stopped = ending == Ending::Stopped;
    report.declined = ending == Ending::Declined;
    if (ending == Ending::Failed)
        report.failure = QStringLiteral("vukmd.dan: disk dolu");
    return report;
}

// Members are built in declaration order, so the recording dialogs and the runner exist before the
// dialog that takes both.
struct Fixture {
    testing::RecordingDialogs dialogs;
    FakeRunner runner;
    ReplaceListDialog dialog{dialogs, runner};

    // Finds the line edit by object name, or null if no child has that name.
    QLineEdit* field(const char* name) const { return dialog.findChild<QLineEdit*>(name); }
    QString status() const { return dialog.findChild<QLabel*>("statusLabel")->text(); }
    maintenance::ReplaceListModel& table() const { return dialog.table(); }
    // Cells as "row:column:text", by the list's numbers.
    void put(const QStringList& cells) const {
        // Only the first two colons split, since the rest is joined again, so cell text may itself
        // hold a colon; row and column are the list's numbers, one more than the model index, as
        // gridAsDesigned shows.
        for (const QString& cell : cells) {
            const QStringList parts = cell.split(u':');
            table().setCell(parts[0].toInt(), parts[1].toInt(), parts.mid(2).join(u':'));
        }
    }
    // Sets the first-row, last-row and count-column fields, with count column 3 unless another is
    // given.
    void setFields(const QString& first, const QString& last, const QString& count = "3") const {
        field("JvDotNetEdit20")->setText(first);
        field("JvDotNetEdit21")->setText(last);
        field("JvDotNetEdit1")->setText(count);
    }
};

// Returns the path whether or not the file could be opened.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// The smallest workbook: one sheet of inline strings and a number, found by its relations.
QString writeXlsx(const QTemporaryDir& folder, const QString& name) {
    // The package relations lead to the workbook, whose relations lead to sheet1; row 2 is absent
    // and the only number sits in D3, so the last used cell is at row 3, column 4.
    const QList<std::pair<const char*, QByteArray>> parts = {
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
         R"(</Relationships>)"},
        {"xl/workbook.xml",
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
         R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
         R"(<sheets><sheet name="Liste" sheetId="1" r:id="s1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="s1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
         R"(</Relationships>)"},
        {"xl/worksheets/sheet1.xml",
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
         R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Gelir Vergisi</t></is></c>)"
         R"(<c r="B1" t="inlineStr"><is><t>GV</t></is></c></row>)"
         R"(<row r="3"><c r="D3"><v>42</v></c></row></sheetData></worksheet>)"}};
    const QString path = folder.filePath(name);
    int error = 0;
    // zip_source_buffer with 0 as its last argument borrows the bytes, and zip_close reads them
    // when it writes the archive, so parts must live until zip_close returns.
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [part, xml] : parts)
        zip_file_add(zip, part,
                     zip_source_buffer(zip, xml.constData(), zip_uint64_t(xml.size()), 0), 0);
    zip_close(zip);
    return path;
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class ReplaceListDialogTest final : public QObject {
    Q_OBJECT

private slots:
    void looksAsDesigned_data();
    void looksAsDesigned();
    void gridAsDesigned();
    void sectionSetsCountColumn_data();
    void sectionSetsCountColumn();
    void runSendsRowsWithFindTextAndWritesCounts();
    void lastRowBeforeFirstDoesNothing();
    void closedWindowIsToldAndNothingRuns();
    void checksBeforeRun_data();
    void checksBeforeRun();
    void stopWritesNoCounts();
    void unfinishedRunKeepsTable_data();
    void unfinishedRunKeepsTable();
    void importFillsTable_data();
    void importFillsTable();
    void badFileLeavesTable_data();
    void badFileLeavesTable();
    void cancelledChooserChangesNothing();
    void newTableEmptiesAndResizes();
};

// One row per object and property: the dialog itself (TdegistirF) and its children, found by
// object name.
void ReplaceListDialogTest::looksAsDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    const auto row = [](const char* name, const char* property, const QVariant& value) {
        QTest::addRow("%s %s", name, property)
            << QString::fromLatin1(name) << QByteArray(property) << value;
    };
    row("TdegistirF", "windowTitle", QStringLiteral("Değişecek kelimeleri Girin"));
    row("TdegistirF", "size", QSize(369, 509));
    row("TdegistirF", "modal", false);
    row("JvXPButton1", "text", QStringLiteral(" Excelden        Al"));
    row("JvXPButton5", "text", QStringLiteral("Değiştir"));
    row("JvXPButton7", "text", QStringLiteral("Yeni Dosya"));
    row("JvXPButton2", "text", QStringLiteral("Durdur"));
    row("statusLabel", "text", QStringLiteral("Durdurmak için tıklayın"));
    // Starting text and maximum length of each number field; the first-row field allows six
    // digits, enough for 100000.
    const struct {
        const char* name;
        const char* initial;
        int maxLength;
    } fields[] = {{"JvDotNetEdit19", "1", 2},
                  {"JvDotNetEdit2", "2", 2},
                  {"JvDotNetEdit20", "1", 6},
                  {"JvDotNetEdit21", "1", 5},
                  {"JvDotNetEdit1", "3", 5}};
    for (const auto& field : fields) {
        row(field.name, "text", QString::fromLatin1(field.initial));
        row(field.name, "maxLength", field.maxLength);
    }
}

void ReplaceListDialogTest::looksAsDesigned() {
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    Fixture f;
    // findChild searches only children, so the dialog's own name selects the dialog itself.
    QObject* object =
        name == f.dialog.objectName() ? &f.dialog : f.dialog.findChild<QObject*>(name);
    QVERIFY2(object, qPrintable(name));
    QCOMPARE(object->property(property.constData()), value);
}

void ReplaceListDialogTest::gridAsDesigned() {
    Fixture f;
    QVERIFY(f.dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    // fieldPanel's palette gives its background this colour.
    QCOMPARE(f.dialog.findChild<QWidget*>("fieldPanel")->palette().color(QPalette::Window),
             QColor(126, 167, 228));
    QStringList labels;
    // Labels are sorted so the order in which the panel keeps its children doesn't matter.
    for (const QLabel* label : f.dialog.findChild<QWidget*>("fieldPanel")->findChildren<QLabel*>())
        labels << label->text();
    labels.sort();
    QCOMPARE(labels,
             QStringList({"Adet Yazılacak Sütün", "Baş. Satır", "Bitiş Satır", "Değişecek Sütunu",
                          "Değiştirilecek Sütunu", "Durdurmak için tıklayın"}));
    const auto* grid = f.dialog.findChild<maintenance::ReplaceListTable*>("StringGrid1");
    QCOMPARE(grid->cornerText(), QStringLiteral("Sa/Sü"));
    // The table starts at 100 rows by 3 columns, with headers numbered from 1: row index 99 shows
    // 100.
    QCOMPARE(f.table().rowCount(), 100);
    QCOMPARE(f.table().columnCount(), 3);
    QCOMPARE(f.table().headerData(99, Qt::Vertical).toString(), QStringLiteral("100"));
    QCOMPARE(f.table().headerData(2, Qt::Horizontal).toString(), QStringLiteral("3"));
    QCOMPARE(grid->verticalHeader()->width(), 30);
    QCOMPARE(grid->horizontalHeader()->sectionSize(2), 80);
    QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    QVERIFY(grid->tabKeyNavigation());
    QVERIFY(f.table().flags(f.table().index(0, 0)) & Qt::ItemIsEditable);
    // Model index (4, 1) is cell (5, 2) in the list's numbering, which put and cell use.
    QVERIFY(f.table().setData(f.table().index(4, 1), QStringLiteral("KDV")));
    QCOMPARE(f.table().cell(5, 2), QStringLiteral("KDV"));
}

void ReplaceListDialogTest::sectionSetsCountColumn_data() {
    QTest::addColumn<Section>("section");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("countColumn");
    // Each section picks its own count column, 3 to 6, and its own replaceListSection text.
    QTest::newRow("TForm1") << Section::Tax << "vergi"
                            << "3";
    QTest::newRow("TForm3") << Section::CompanyLaw << "sirket"
                            << "4";
    QTest::newRow("TForm4") << Section::SocialSecurity << "sosyal"
                            << "5";
    QTest::newRow("TForm9") << Section::Accountancy << "smmm"
                            << "6";
}

void ReplaceListDialogTest::sectionSetsCountColumn() {
    QFETCH(Section, section);
    QFETCH(QString, text);
    QFETCH(QString, countColumn);
    Fixture f;
    // There is no section text until showFor; afterwards a run with one find text reaches the
    // runner with that section.
    QVERIFY(f.dialog.replaceListSection().isEmpty());
    f.dialog.showFor(section);
    QVERIFY(f.dialog.isVisible());
    QCOMPARE(f.dialog.replaceListSection(), text);
    QCOMPARE(f.field("JvDotNetEdit1")->text(), countColumn);
    f.put({"1:1:KDV"});
    f.dialog.runPairs();
    QCOMPARE(f.runner.section, section);
}

// Rows without a find text are passed over and keep their count cell; the count column
// lies beyond the table, which widens to show it.
void ReplaceListDialogTest::runSendsRowsWithFindTextAndWritesCounts() {
    Fixture f;
    f.dialog.showFor(Section::SocialSecurity);
    // Row 4 has no find text, only a count cell holding "eski"; row 6 lies past the last row, 5.
    f.put({"1:1:vergi", "1:2:Vergi", "3:1:aa", "3:2:b", "4:5:eski", "5:1:KDV", "6:1:dışarıda"});
    f.setFields("1", "5", "5");
    f.dialog.runPairs();
    // Only rows 1, 3 and 5 are sent, in row order; row 5's empty replacement goes as an empty
    // string.
    QCOMPARE(f.runner.runs, QList<QStringList>({{"vergi>Vergi", "aa>b", "KDV>"}}));
    // While a run goes, the run button is off and cells can't be edited.
    QVERIFY(!f.dialog.findChild<QWidget*>("JvXPButton5")->isEnabled());
    QVERIFY(!(f.table().flags(f.table().index(0, 0)) & Qt::ItemIsEditable));
    // Counts 3, 2 and 0 go into column 5 of rows 1, 3 and 5, growing the table from 3 to 5
    // columns; row 4 keeps "eski", and the first-row field moves to 6, one past the last row.
    f.runner.finished(ended(Ending::Written, {3, 2, 0}));
    QCOMPARE(f.table().columnCount(), 5);
    QCOMPARE(f.table().cell(1, 5), QStringLiteral("3"));
    QCOMPARE(f.table().cell(3, 5), QStringLiteral("2"));
    QCOMPARE(f.table().cell(4, 5), QStringLiteral("eski"));
    QCOMPARE(f.table().cell(5, 5), QStringLiteral("0"));
    QCOMPARE(f.field("JvDotNetEdit20")->text(), QStringLiteral("6"));
    QVERIFY(f.dialog.findChild<QWidget*>("JvXPButton5")->isEnabled());
    QVERIFY(f.dialogs.messages.isEmpty());

    // A run to the last row a list may have leaves the row after it in the first-row field.
    f.put({"99999:1:son"});
    f.setFields("99999", "99999", "5");
    f.dialog.runPairs();
    f.runner.finished(ended(Ending::Written, {1}));
    QCOMPARE(f.field("JvDotNetEdit20")->text(), QStringLiteral("100000"));
}

// With the first row 3 after the last row 2, the run does nothing: no pairs, no message, and the
// first row is unchanged.
void ReplaceListDialogTest::lastRowBeforeFirstDoesNothing() {
    Fixture f;
    f.dialog.showFor(Section::Tax);
    f.put({"1:1:a", "2:1:b", "3:1:c"});
    f.setFields("3", "2");
    f.dialog.runPairs();
    QVERIFY(f.runner.runs.isEmpty());
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(f.field("JvDotNetEdit20")->text(), QStringLiteral("3"));
}

void ReplaceListDialogTest::closedWindowIsToldAndNothingRuns() {
    Fixture f;
    f.put({"1:1:a"});
    f.dialog.runPairs(); // never opened from a window
    // Now open for a section, but the runner reports its window closed; each attempt gives one
    // message, and the second names the closed window.
    f.dialog.showFor(Section::Tax);
    f.runner.open = false;
    f.dialog.runPairs();
    QVERIFY(f.runner.runs.isEmpty());
    QCOMPARE(f.dialogs.messages.size(), 2);
    QVERIFY(f.dialogs.messages[1].contains(QStringLiteral("kapatılmış")));
    QCOMPARE(f.field("JvDotNetEdit20")->text(), QStringLiteral("1"));
}

// Errors refuse the run and name every fault at once; warnings ask, and only Yes runs.
void ReplaceListDialogTest::checksBeforeRun_data() {
    QTest::addColumn<QString>("findColumn");
    QTest::addColumn<QString>("countColumn");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("toldAbout");
    QTest::addColumn<bool>("runs");
    // Each case gives exactly one message: either an error report that refuses the run, or a
    // warning question whose answer decides.
    QTest::newRow("not a number") << "x"
                                  << "3" << QStringList{"1:1:a"} << Answer::Yes
                                  << QStringList{"\"x\" tam sayı değil"} << false;
    QTest::newRow("column outside") << "1"
                                    << "100" << QStringList{"1:1:a"} << Answer::Yes
                                    << QStringList{"100, 1–99 aralığının dışında"} << false;
    // Count column 3 is also the find column, and row 1 has its find text there.
    QTest::newRow("count over find") << "3"
                                     << "3" << QStringList{"1:3:a"} << Answer::Yes
                                     << QStringList{"Adet Yazılacak Sütün 3"} << false;
    // Row 1 has a replacement without a find text and row 2 a line break in its find text; both
    // appear in one message, and nothing runs.
    QTest::newRow("row errors together")
        << "1"
        << "3" << QStringList{"1:2:b", "2:1:a\nb", "3:1:c"} << Answer::Yes
        << QStringList{"Satır 1: yeni kelime var", "Satır 2: değiştirilecek kelimede satır sonu"}
        << false;
    // Rows 2 and 3 repeat row 1's "a", and row 3 replaces it with "ba", which grows; answering No
    // keeps the run from starting.
    QTest::newRow("warnings, No") << "1"
                                  << "3" << QStringList{"1:1:a", "2:1:a", "3:1:a", "3:2:ba"}
                                  << Answer::No
                                  << QStringList{"Satır 2: \"a\" kelimesi 1. satırda",
                                                 "Satır 3: yeni kelime \"ba\""}
                                  << false;
    // A single warning answered Yes lets the run start.
    QTest::newRow("warning, Yes") << "1"
                                  << "3" << QStringList{"1:1:a", "2:1:a"} << Answer::Yes
                                  << QStringList{"Satır 2: \"a\" kelimesi 1. satırda"} << true;
}

void ReplaceListDialogTest::checksBeforeRun() {
    QFETCH(QString, findColumn);
    QFETCH(QString, countColumn);
    QFETCH(QStringList, cells);
    QFETCH(Answer, answer);
    QFETCH(QStringList, toldAbout);
    QFETCH(bool, runs);
    Fixture f;
    f.dialog.showFor(Section::Tax);
    f.dialogs.answer = answer;
    f.put(cells);
    // The find column is set apart from setFields, which fixes rows 1 to 3 and the count column.
    f.field("JvDotNetEdit19")->setText(findColumn);
    f.setFields("1", "3", countColumn);
    f.dialog.runPairs();
    QCOMPARE(f.dialogs.messages.size(), 1);
    for (const QString& fault : toldAbout)
        QVERIFY2(f.dialogs.messages[0].contains(fault), qPrintable(f.dialogs.messages[0]));
    QCOMPARE(f.runner.runs.size(), runs ? 1 : 0);
}

void ReplaceListDialogTest::stopWritesNoCounts() {
    Fixture f;
    f.dialog.showFor(Section::Tax);
    f.put({"1:1:a", "2:1:b"});
    f.setFields("1", "2");
    f.dialog.stopRun(); // nothing works yet: no stop, no text
    QCOMPARE(f.runner.stops, 0);
    QCOMPARE(f.status(), QStringLiteral("Durdurmak için tıklayın"));
    // Once a run is going, stopRun asks the runner once and shows the waiting text until the run
    // ends.
    f.dialog.runPairs();
    f.dialog.stopRun();
    QCOMPARE(f.runner.stops, 1);
    QCOMPARE(f.status(), QStringLiteral("Bekleyin duracak."));
    // A stopped run restores the status text but writes no counts and leaves the first row at 1,
    // and the run button comes back.
    f.runner.finished(ended(Ending::Stopped, {4, 1}));
    QCOMPARE(f.status(), QStringLiteral("Durdurmak için tıklayın"));
    QCOMPARE(f.field("JvDotNetEdit20")->text(), QStringLiteral("1"));
    QVERIFY(f.table().cell(1, 3).isEmpty());
    QVERIFY(f.dialog.findChild<QWidget*>("JvXPButton5")->isEnabled());
}

// A run that wrote nothing, whether declined, failed or refused before it began, leaves the
// counts and the first row as they were.
void ReplaceListDialogTest::unfinishedRunKeepsTable_data() {
    QTest::addColumn<bool>("refused");
    QTest::addColumn<Ending>("ending");
    QTest::newRow("declined") << false << Ending::Declined;
    QTest::newRow("failed") << false << Ending::Failed;
    QTest::newRow("refused") << true << Ending::Written;
}

// A refused start still records the pairs but keeps no callback, so there is nothing to end; the
// other cases end with the given report.
void ReplaceListDialogTest::unfinishedRunKeepsTable() {
    QFETCH(bool, refused);
    QFETCH(Ending, ending);
    Fixture f;
    f.dialog.showFor(Section::Tax);
    f.put({"1:1:a"});
    if (refused)
        f.runner.answer = ReplaceListRunner::Start::Refused;
    f.dialog.runPairs();
    if (!refused)
        f.runner.finished(ended(ending, {2}));
    // Whatever the ending, the dialog shows no message, writes no count, leaves the first row
    // alone and re-enables the run button.
    QCOMPARE(f.runner.runs.size(), 1);
    QVERIFY(f.table().cell(1, 3).isEmpty());
    QCOMPARE(f.field("JvDotNetEdit20")->text(), QStringLiteral("1"));
    QVERIFY(f.dialogs.messages.isEmpty());
    QVERIFY(f.dialog.findChild<QWidget*>("JvXPButton5")->isEnabled());
}

// The sheet's last used cell at row X, column Y: X in the last-row field, X + 1 rows (one
// empty below the data) and Y columns.
void ReplaceListDialogTest::importFillsTable_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("csv") << "csv" << 250 << 2
                         << QStringList{"1:1:KDV", "1:2:Katma Değer", "2:1:a;b", "250:2:son"};
    QTest::newRow("xlsx") << "xlsx" << 3 << 4
                          << QStringList{"1:1:Gelir Vergisi", "1:2:GV", "3:4:42"};
}

void ReplaceListDialogTest::importFillsTable() {
    QFETCH(QString, format);
    QFETCH(int, lastRow);
    QFETCH(int, columns);
    QFETCH(QStringList, cells);
    QTemporaryDir folder;
    Fixture f;
    if (format == u"csv") {
        // A byte-order mark comes first. Then a two-cell row, a quoted "a;b" kept whole because
        // commas separate cells, empty rows 3 to 249 and "son" in row 250's second cell.
        QByteArray csv = "\xEF\xBB\xBF"
                         "KDV,Katma Değer\n\"a;b\",\n";
        for (int row = 3; row < 250; ++row)
            csv += ",\n";
        csv += ",son\n";
        f.dialogs.openPath = writeFile(folder, QStringLiteral("liste.csv"), csv);
    } else {
        f.dialogs.openPath = writeXlsx(folder, QStringLiteral("liste.xlsx"));
    }
    // The chooser is asked once with one filter; the message may come after the call returns, so
    // QTRY_COMPARE keeps processing events until it arrives.
    f.dialog.importSpreadsheet();
    QCOMPARE(f.dialogs.chooserFilters,
             QList<QStringList>{{QStringLiteral("Excel Dosyaları (*.xls *.xlsx *.csv)")}});
    QTRY_COMPARE(f.dialogs.messages, QStringList{QStringLiteral("Tablo aktarıldı!")});
    // The header at model index lastRow reads lastRow + 1, numbered from 1 as in gridAsDesigned.
    QCOMPARE(f.field("JvDotNetEdit21")->text(), QString::number(lastRow));
    QCOMPARE(f.table().rowCount(), lastRow + 1);
    QCOMPARE(f.table().columnCount(), columns);
    QCOMPARE(f.table().headerData(lastRow, Qt::Vertical).toString(), QString::number(lastRow + 1));
    for (const QString& cell : cells) {
        const QStringList parts = cell.split(u':');
        QCOMPARE(f.table().cell(parts[0].toInt(), parts[1].toInt()), parts[2]);
    }
    // Row 2's second cell is empty in both files: it is blank after "a;b" in the CSV, and row 2 is
    // absent from the sheet.
    QVERIFY(f.table().cell(2, 2).isEmpty());
}

void ReplaceListDialogTest::badFileLeavesTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // Every expected message starts with the file name; some cases also fix the words after it.
    QTest::newRow("damaged xlsx") << "bozuk.xlsx" << QByteArray("not a zip")
                                  << "bozuk.xlsx: not an Excel workbook";
    QTest::newRow("unclosed quote") << "tirnak.csv" << QByteArray("a,\"b\n") << "tirnak.csv";
    QTest::newRow("empty sheet") << "bos.csv" << QByteArray()
                                 << "bos.csv: the first worksheet holds no cells.";
    // No file is written for this case, so the chooser returns a path that doesn't exist.
    QTest::newRow("missing file") << "yok.xls" << QByteArray() << "yok.xls";
}

void ReplaceListDialogTest::badFileLeavesTable() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    Fixture f;
    // A cell and a last row set before the import must survive the failure.
    f.put({"7:2:kalır"});
    f.field("JvDotNetEdit21")->setText("9");
    f.dialogs.openPath =
        name == u"yok.xls" ? folder.filePath(name) : writeFile(folder, name, bytes);
    f.dialog.importSpreadsheet();
    QTRY_COMPARE(f.dialogs.messages.size(), 1);
    QVERIFY2(f.dialogs.messages[0].startsWith(reason), qPrintable(f.dialogs.messages[0]));
    QCOMPARE(f.table().cell(7, 2), QStringLiteral("kalır"));
    QCOMPARE(f.table().rowCount(), 100);
    QCOMPARE(f.field("JvDotNetEdit21")->text(), QStringLiteral("9"));
    // The import button is on again after the failure.
    QVERIFY(f.dialog.findChild<QWidget*>("JvXPButton1")->isEnabled());
}

void ReplaceListDialogTest::cancelledChooserChangesNothing() {
    Fixture f;
    f.put({"1:1:a"});
    // openPath stays as the fixture leaves it and the chooser is asked once; after a short wait no
    // message has come and the cell is unchanged.
    f.dialog.importSpreadsheet();
    QCOMPARE(f.dialogs.chooserFilters.size(), 1);
    QTest::qWait(20);
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(f.table().cell(1, 1), QStringLiteral("a"));
}

void ReplaceListDialogTest::newTableEmptiesAndResizes() {
    Fixture f;
    // Row 150 and column 7 lie past the starting table of 100 rows by 3 columns.
    f.put({"1:1:a", "150:7:b"});
    f.field("JvDotNetEdit21")->setText("150");
    // A new table goes back to 100 rows by 3 columns, empty, with its first column 80 wide, and
    // tells the user once.
    f.dialog.startNewTable();
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Yeni Tablo oluşturuldu!")});
    QCOMPARE(f.table().rowCount(), 100);
    QCOMPARE(f.table().columnCount(), 3);
    QVERIFY(f.table().cell(1, 1).isEmpty());
    const auto* grid = f.dialog.findChild<QTableView*>("StringGrid1");
    QCOMPARE(grid->horizontalHeader()->sectionSize(0), 80);
}

QTEST_MAIN(ReplaceListDialogTest)
#include "test_replace_list_dialog.moc"
