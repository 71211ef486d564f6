/*
 * Feeds broken and oversized RTF to plainText and viewerText and compares both with one expected
 * text per row. tableLimits also loads wide and deeply nested tables through readDocument to check
 * the column cap.
 */
#include "rtf/reader_text.h"
#include "rtf/rtf_document.h"

#include <QTest>
#include <QTextDocument>
#include <QTextTable>

using namespace pelvano::rtf;

// Hostile and broken input: the reader keeps what it could read, never crashes, hangs or grows
// without bound, and its two outputs stay equal.
class RtfReaderRobustnessTest : public QObject {
    Q_OBJECT

private slots:
    void hostileInput_data();
    void hostileInput();
    void tableLimits();
};

namespace {

// Builds large inputs, such as 200,000 braces, from one short piece.
QByteArray repeated(const QByteArray& piece, int count) {
    return piece.repeated(count);
}

} // namespace

void RtfReaderRobustnessTest::hostileInput_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    // Nesting far past the depth limit loses the innermost x. The closing braces still bring the
    // reader back to the outer group, so b is read.
    QTest::newRow("200,000 nested groups")
        << "{\\rtf1 a" + repeated("{", 200000) + "x" + repeated("}", 200000) + "b}"
        << "ab";
    // Text after groups that never close is lost, and what came before them stays.
    QTest::newRow("200,000 unclosed groups") << "{\\rtf1 a" + repeated("{\\b ", 200000) + "x"
                                             << "a";
    // 998 groups inside the outer one are still shallow enough that x is kept.
    QTest::newRow("groups just below the depth limit")
        << "{\\rtf1 " + repeated("{", 998) + "x" + repeated("}", 998) + "}"
        << "x";
    // The long control word and its parameter 12 are skipped together.
    QTest::newRow("5,000-letter control word") << "{\\rtf1 a\\" + repeated("q", 5000) + "12 b}"
                                               << "ab";
    QTest::newRow("absurd font size") << QByteArray("{\\rtf1\\fs999999999999 x}") << "x";
    // \bin takes its count of raw bytes. A count larger than what remains consumes b, the closing
    // brace and c.
    QTest::newRow("absurd \\bin swallows the rest")
        << QByteArray("{\\rtf1 a\\bin999999999 b}c") << "a";
    // A negative count is not taken as a length, so b is read as text.
    QTest::newRow("negative \\bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << "ab";
    // An out-of-range code point gives U+FFFD, and the ? fallback after it is still skipped.
    QTest::newRow("absurd \\u") << QByteArray("{\\rtf1 \\u99999999999?x}") << "\uFFFDx";
    // The skip count of 99,999 stops at the closing brace, so abc is consumed but d survives.
    QTest::newRow("absurd \\uc ends with the group")
        << QByteArray("{\\rtf1 {\\uc99999\\u351 abc}d}") << "şd";
    // Each unpaired surrogate is dropped together with its ? fallback.
    QTest::newRow("lone surrogates dropped")
        << QByteArray("{\\rtf1 \\u-10179?a\\u-8704?b}") << "ab";
    QTest::newRow("absurd indices")
        << QByteArray("{\\rtf1{\\colortbl;\\red999\\green-5\\blue0;}\\f99999\\cf99999\\cb-3"
                      "\\highlight2147483647\\ls99\\ilvl99\\li99999999999 x}")
        << "x";
    QTest::newRow("truncated escape") << QByteArray("{\\rtf1 a\\'4") << "a";
    QTest::newRow("truncated control") << QByteArray("{\\rtf1 a\\") << "a";
    // A bad escape is dropped, and the letters after it stay as text.
    QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb";
    // Text after the brace that closes the document is ignored.
    QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 a}}}b") << "a";
    // After \*\yy the rest of the outer group, d, is dropped, and e lies after the document's end.
    QTest::newRow("unknown ignorable at the top")
        << QByteArray("{\\rtf1 a{\\*\\zz {b}}c\\*\\yy d}e") << "ac";
    // Holds a raw NUL, so its length is taken from sizeof less the terminator rather than from the
    // first zero byte.
    static const char kControlBytes[] = "{\\rtf1 a\0b\x01\\'00\\u0?c}";
    QTest::newRow("control bytes") << QByteArray(kControlBytes, sizeof kControlBytes - 1) << "abc";
    QTest::newRow("reserved characters")
        << QByteArray("{\\rtf1 a\\u65532?\\u-560?\\u8233?b\\u8232?c}") << "a\nb\nc";
    QTest::newRow("field without result")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}}a}") << "a";
    QTest::newRow("stray field parts")
        << QByteArray("{\\rtf1 {\\fldrslt r}{\\fldinst i}{\\*\\ud u}{\\result s}}") << "rus";
    QTest::newRow("picture in font table")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0{\\pict 00}Arial;}}{\\pn x}a}") << "a";
    QTest::newRow("picture cut short") << QByteArray("{\\rtf1 a{\\pict\\pngblip 8950") << "a";
    QTest::newRow("picture ended by an unknown destination")
        << QByteArray("{\\rtf1\\intbl{a\\pict\\*\\zz}b}") << "\nab\n";
    QTest::newRow("picture at the top") << QByteArray("{\\rtf1\\intbl a\\pict 00}b") << "\na\n";
    // The code-page word inside the picture does not change how the later escape decodes.
    QTest::newRow("document words inside a picture")
        << QByteArray("{\\rtf1 {\\pict{\\ansicpg1253\\par}00}\\'e1}") << "\u00e1";
    // Row ends outside any table add nothing, not even a line break.
    QTest::newRow("row without table") << QByteArray("{\\rtf1 a\\row\\nestrow b}") << "ab";
}

void RtfReaderRobustnessTest::hostileInput() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(plainText(rtf), expected);
    QCOMPARE(viewerText(rtf), expected);
}

void RtfReaderRobustnessTest::tableLimits() {
    const QByteArray wide = "{\\rtf1\\intbl " + repeated("x\\cell ", 200) + "\\row}";
    QTextDocument document;
    QVERIFY(readDocument(wide, document));
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::NextBlock);
    QVERIFY(cursor.currentTable());
    // 200 cells in one row are capped at 64 columns.
    QCOMPARE(cursor.currentTable()->columns(), 64);
    QCOMPARE(plainText(wide), viewerText(wide));

    QByteArray deep = "{\\rtf1 ";
    // Each paragraph raises the table depth by one, up to 40, and one \nestcell and \nestrow then
    // close only the deepest level.
    for (int depth = 1; depth <= 40; ++depth)
        deep +=
            "\\pard\\intbl\\itap" + QByteArray::number(depth) + " d" + QByteArray::number(depth);
    deep += "\\nestcell\\nestrow\\pard son}";
    QCOMPARE(plainText(deep), viewerText(deep));
    // The deepest cell's text is kept, and "son" follows after the closing line breaks.
    QVERIFY(plainText(deep).endsWith("d40\n\n\n\n\n\n\n\nson"));
}

QTEST_MAIN(RtfReaderRobustnessTest)
#include "test_rtf_reader_robustness.moc"
