/*
 * Feeds RTF built by small helpers into readDocument, measureDocument and plainText, and checks
 * clamping, counting and table building against limits. The helpers wrap a body in one fixed
 * header, repeat a fragment and build table rows; firstTable finds the first table a document
 * holds. Each slot with a _data twin runs once per data row.
 */
#include "rtf/rtf_document.h"
#include "rtf/units.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <limits>

using namespace pelvano::rtf;

// Documents written to hurt: absurd sizes, indents and spacing are clamped to what a page
// holds, measuring counts what the document holds and stops once a limit is passed, and large
// or ragged tables are built whole at the size they reach.
class RtfHostileTest : public QObject {
    Q_OBJECT

private slots:
    void clampedToAPage_data();
    void clampedToAPage();
    void measureMatchesTheDocument_data();
    void measureMatchesTheDocument();
    void measureStopsPastALimit_data();
    void measureStopsPastALimit();
    void tablesAreBuiltWhole_data();
    void tablesAreBuiltWhole();
};

namespace {

// Every count at the largest qsizetype, so no document can pass any limit.
constexpr qsizetype kUnlimited = std::numeric_limits<qsizetype>::max();
constexpr DocumentSize kNoLimits{kUnlimited, kUnlimited, kUnlimited};

// The header sets code page 1254 and a single font f0; the body follows the \f0 control word and
// the group is closed after it.
QByteArray rtf(const QByteArray& body) {
    return "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fcharset162 Arial;}}\\f0 " + body +
           "}";
}

// Plain concatenation; a count of 0 gives an empty array.
QByteArray repeated(const QByteArray& part, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += part;
    return bytes;
}

// tableRow(3, "h") sets boundaries \cellx1500, \cellx3000 and \cellx4500 and holds cells "h0",
// "h1" and "h2", each in its own \intbl paragraph, ending with \row and a newline.
QByteArray tableRow(int cells, const QByteArray& text) {
    QByteArray row = "\\trowd";
    for (int cell = 1; cell <= cells; ++cell)
        row += "\\cellx" + QByteArray::number(cell * 1500);
    for (int cell = 0; cell < cells; ++cell)
        row += "\\pard\\intbl " + text + QByteArray::number(cell) + "\\cell";
    return row + "\\row\n";
}

// Blocks are visited in order, so the table whose block comes first is returned; nullptr when the
// document has none.
QTextTable* firstTable(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextTable* table = QTextCursor(block).currentTable())
            return table;
    }
    return nullptr;
}

} // namespace

// Each row gives the words to read, which measured property to look at and the value expected
// after clamping. Indent and spacing limits are twips, converted with twipsToPixels because the
// document holds pixels. \fs counts half-points: \fs1 asks for 0.5 points and is raised to 1,
// while \fs2000000000 asks for a billion and is held at 144.
void RtfHostileTest::clampedToAPage_data() {
    QTest::addColumn<QByteArray>("words");
    QTest::addColumn<QString>("property");
    QTest::addColumn<qreal>("expected");

    const qreal indent = twipsToPixels(kMaxIndentTwips);
    const qreal outdent = twipsToPixels(kMinIndentTwips);
    const qreal space = twipsToPixels(kMaxParagraphSpaceTwips);
    QTest::newRow("\\fs huge") << QByteArray("\\fs2000000000") << "size" << 144.0;
    QTest::newRow("\\fs tiny") << QByteArray("\\fs1") << "size" << 1.0;
    QTest::newRow("\\li huge") << QByteArray("\\li1000000000") << "left" << indent;
    QTest::newRow("\\li very negative") << QByteArray("\\li-1000000000") << "left" << outdent;
    QTest::newRow("\\ri huge") << QByteArray("\\ri999999999") << "right" << indent;
    QTest::newRow("\\fi huge") << QByteArray("\\fi1000000000") << "first" << indent;
    QTest::newRow("\\fi very negative") << QByteArray("\\fi-1000000000") << "first" << outdent;
    QTest::newRow("\\sb huge") << QByteArray("\\sb1000000000") << "before" << space;
    QTest::newRow("\\sa huge") << QByteArray("\\sa1000000000") << "after" << space;
    // Negative spacing after a paragraph is raised to 0 rather than clamped to a negative bound.
    QTest::newRow("\\sa negative") << QByteArray("\\sa-500") << "after" << 0.0;
    // \intbl puts the text in a cell, so the clamped \cellx shows as the first column's width
    // constraint.
    QTest::newRow("\\cellx huge") << QByteArray("\\trowd\\cellx1000000000\\intbl") << "column"
                                  << twipsToPixels(kMaxCellBoundaryTwips);
}

void RtfHostileTest::clampedToAPage() {
    QFETCH(QByteArray, words);
    QFETCH(QString, property);
    QFETCH(qreal, expected);
    // The column row ends its text with \cell\row so a table is built; every other row ends with
    // \par.
    const bool inTable = property == u"column";
    QTextDocument document;
    QVERIFY(readDocument(rtf("\\pard" + words + " metin" + (inTable ? "\\cell\\row" : "\\par")),
                         document));

    if (inTable) {
        QTextTable* table = firstTable(document);
        QVERIFY(table);
        QCOMPARE(table->format().columnWidthConstraints().value(0).rawValue(), expected);
        return;
    }
    // find selects the word, and both formats are read where it sits.
    const QTextCursor found = document.find(QStringLiteral("metin"));
    const QTextBlockFormat format = found.blockFormat();
    // The map lets one test body read whichever property the row names.
    const QHash<QString, qreal> actual{
        {QStringLiteral("size"), found.charFormat().fontPointSize()},
        {QStringLiteral("left"), format.leftMargin()},
        {QStringLiteral("right"), format.rightMargin()},
        {QStringLiteral("first"), format.textIndent()},
        {QStringLiteral("before"), format.topMargin()},
        {QStringLiteral("after"), format.bottomMargin()},
    };
    QCOMPARE(actual.value(property), expected);
}

void RtfHostileTest::measureMatchesTheDocument_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("paragraphs") << rtf("Bir\\par iki \\b kal\\u305?n\\b0\\par\\par son");
    QTest::newRow("empty paragraphs") << rtf(repeated("\\par ", 50));
    QTest::newRow("table") << rtf("\\pard once\\par" + tableRow(3, "h") + tableRow(3, "i") +
                                  "\\pard sonra\\par");
    QTest::newRow("ragged table") << rtf(tableRow(2, "a") + tableRow(5, "b") + tableRow(1, "c"));
    QTest::newRow("nested table") << rtf(
        "\\trowd\\cellx3000\\cellx6000\\pard\\intbl dis\\cell\\pard\\intbl\\itap2 "
        "ic1\\nestcell ic2\\nestcell{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000"
        "\\nestrow}\\pard\\intbl\\itap1 son\\cell\\row");
    // Not RTF: CRLF, LF and an empty line exercise the plain-text path of both readers.
    QTest::newRow("plain text") << QByteArray("Birinci satır\r\nikinci\n\nson");
}

// The counts the window's limits are checked against are those of the document it would show.
void RtfHostileTest::measureMatchesTheDocument() {
    QFETCH(QByteArray, data);
    QTextDocument document;
    readDocument(data, document);
    const DocumentSize size = measureDocument(data, kNoLimits);
    // Newlines are removed because the document's plain text separates blocks with them, and the
    // measure counts only characters.
    QCOMPARE(size.paragraphs, qsizetype(document.blockCount()));
    QCOMPARE(size.characters, document.toPlainText().remove(u'\n').size());
    // Even a document of empty paragraphs occupies one page.
    QVERIFY(size.pages >= 1);
}

// In each row exactly one limit is finite, and the third column names it. DocumentSize holds
// characters, paragraphs and pages in that order, so {kUnlimited, 1000, kUnlimited} limits
// paragraphs to 1000.
void RtfHostileTest::measureStopsPastALimit_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<DocumentSize>("limits");
    QTest::addColumn<QString>("passed");

    const DocumentSize thousandParagraphs{kUnlimited, 1000, kUnlimited};
    QTest::newRow("a million empty paragraphs")
        << rtf(repeated("\\par ", 1'000'000)) << thousandParagraphs << "paragraphs";
    QTest::newRow("a million lines of plain text")
        << repeated("\r\n", 1'000'000) << thousandParagraphs << "paragraphs";
    QTest::newRow("a table of 100,000 rows")
        << rtf(repeated(tableRow(3, "m"), 100'000)) << thousandParagraphs << "paragraphs";
    QTest::newRow("many short paragraphs")
        << rtf(repeated("Madde\\par ", 1'000'000)) << DocumentSize{1000, kUnlimited, kUnlimited}
        << "characters";
    // Large text makes each paragraph take much of a page, so pages pass their limit long before
    // the 100,000 paragraphs are read.
    QTest::newRow("text at the largest size")
        << rtf("\\fs9999 " + repeated("Vergi usul kanunu.\\par ", 100'000))
        << DocumentSize{kUnlimited, kUnlimited, 100} << "pages";
}

// A count past its limit ends the reading soon after: what it says is only that the limit
// was passed, never the document's full size.
void RtfHostileTest::measureStopsPastALimit() {
    QFETCH(QByteArray, data);
    QFETCH(DocumentSize, limits);
    QFETCH(QString, passed);
    const DocumentSize size = measureDocument(data, limits);
    const QHash<QString, std::pair<qsizetype, qsizetype>> counts{
        {QStringLiteral("characters"), {size.characters, limits.characters}},
        {QStringLiteral("paragraphs"), {size.paragraphs, limits.paragraphs}},
        {QStringLiteral("pages"), {size.pages, limits.pages}},
    };
    // An unknown name gives {0, 0}, which fails the check below.
    const auto [count, limit] = counts.value(passed);
    // With a limit of 1000 only 1001 through 1010 pass: the measure must have gone past the limit
    // and stopped within ten. The count is printed when it fails.
    QVERIFY2(count > limit && count <= limit + 10, qPrintable(QString::number(count)));
}

// The widest row sets the column count, so rows of 2, 6 and 1 cells give 6 columns. A trailing
// cell never closed by \row still yields a table of 2 rows and 2 columns.
void RtfHostileTest::tablesAreBuiltWhole_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("20,000 rows") << rtf(repeated(tableRow(3, "m"), 20'000)) << 20'000 << 3;
    QTest::newRow("ragged rows") << rtf(tableRow(2, "a") + tableRow(6, "b") + tableRow(1, "c")) << 3
                                 << 6;
    QTest::newRow("never closed") << rtf(tableRow(2, "a") + "\\pard\\intbl yarim\\cell") << 2 << 2;
}

void RtfHostileTest::tablesAreBuiltWhole() {
    QFETCH(QByteArray, data);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QTextDocument document;
    QVERIFY(readDocument(data, document));
    QTextTable* table = firstTable(document);
    QVERIFY(table);
    QCOMPARE(table->rows(), rows);
    QCOMPARE(table->columns(), columns);
    // The built table must also agree with the plain-text reader on the text.
    QCOMPARE(document.toPlainText(), plainText(data));
}

// QTEST_MAIN supplies main, and the moc include is needed because the QObject class is declared in
// this source file.
QTEST_MAIN(RtfHostileTest)
#include "test_rtf_hostile.moc"
