/*
 * Pins the exact RTF the writer produces for small documents built in code. Each case builds a
 * document through a cursor callback on newDocument and writes it. The test then either compares
 * the whole output or requires each expected fragment to occur somewhere in it, without checking
 * their order. The fragments and tables cases share one data layout, so tables runs the fragments
 * check on its own rows. Separate cases decode the embedded picture's hex back into an image and
 * check where line breaks may fall.
 */
#include "rtf/rtf_document.h"
#include "rtf/writer_fixtures.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>
#include <functional>

using namespace pelvano::rtf;
using namespace pelvano::rtf::test;

using BuildDocument = std::function<void(QTextCursor&)>;
Q_DECLARE_METATYPE(BuildDocument)

namespace {

// Builds on newDocument, so every output starts from the Arial 8 default, which the expected
// fragments show as \f0\fs16 (8 pt in half-points).
QByteArray written(const BuildDocument& build) {
    auto document = newDocument();
    QTextCursor cursor(document.get());
    build(cursor);
    return writeDocument(*document);
}

// Border 0 keeps \clbrdr controls out of the cell definitions, so the expected rows stay short.
QTextTable* insertBorderlessTable(QTextCursor& cursor, int rows, int columns) {
    QTextTableFormat format;
    format.setBorder(0);
    return cursor.insertTable(rows, columns, format);
}

// The RTF between \viewkind4\uc1 and the closing brace.
QByteArray bodyOf(const QByteArray& rtf) {
    // Cuts away the header and the final closing brace, leaving the paragraphs and tables whose
    // line breaks lineBreaksFollowParagraphMarks counts.
    const QByteArray start = "\\viewkind4\\uc1";
    const qsizetype at = rtf.indexOf(start) + start.size();
    return rtf.mid(at, rtf.lastIndexOf('}') - at);
}

} // namespace

class TestRtfWriter : public QObject {
    Q_OBJECT

private slots:
    void wholeDocument();
    void fragments_data();
    void fragments();
    void tables_data();
    void tables();
    void pictureHoldsTheImage();
    void lineBreaksFollowParagraphMarks();
};

void TestRtfWriter::wholeDocument() {
    const QByteArray rtf = written([](QTextCursor& cursor) {
        cursor.insertText(QStringLiteral("Bir"));
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.insertBlock(centred);
        cursor.insertText(QStringLiteral("İki"), boldFormat());
    });
    QCOMPARE(rtf, QByteArray("{\\rtf1\\ansi\\ansicpg1254\\deff0\\deflang1055"
                             "{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}\r\n"
                             "\\viewkind4\\uc1\\pard\\f0\\fs16 Bir\\par\r\n"
                             "\\pard\\qc\\b\\'ddki\\par\r\n"
                             "}\r\n"));
}

void TestRtfWriter::fragments_data() {
    QTest::addColumn<BuildDocument>("build");
    QTest::addColumn<QByteArrayList>("expected");

    QTest::newRow("Turkish letters as code-page bytes")
        << BuildDocument([](QTextCursor& c) { c.insertText(QStringLiteral("Çağrı İşçi öğün")); })
        << QByteArrayList{"\\fs16\\'c7a\\'f0r\\'fd \\'dd\\'fe\\'e7i \\'f6\\'f0\\'fcn\\par"};
    QTest::newRow("characters outside the code page as signed UTF-16 units")
        << BuildDocument([](QTextCursor& c) { c.insertText(QStringLiteral("€Ω😀ﬁ")); })
        << QByteArrayList{"\\'80\\u937?\\u-10179?\\u-8704?\\u-1279?\\par"};
    // The leading space ends the preceding \fs16 control word, and each of the three special RTF
    // characters gets a backslash.
    QTest::newRow("backslash and braces escaped")
        << BuildDocument([](QTextCursor& c) { c.insertText(QStringLiteral("a\\b{c}")); })
        << QByteArrayList{" a\\\\b\\{c\\}\\par"};
    // A control word ends at its first non-letter, and a following digit or minus would be read as
    // its numeric parameter, so \tab and \line take a space before 1 and -2.
    QTest::newRow("tab and line separator, delimited before a digit")
        << BuildDocument([](QTextCursor& c) {
               c.insertText(QStringLiteral("a\t1") + QChar::LineSeparator + QStringLiteral("-2"));
           })
        << QByteArrayList{" a\\tab 1\\line -2\\par"};
    // a is plain; b adds bold and italic; c drops italic and adds underline and strike; d drops
    // everything. Each run writes only the switches that differ from the previous run.
    QTest::newRow("only changed character properties") << BuildDocument([](QTextCursor& c) {
        c.insertText(QStringLiteral("a"));
        QTextCharFormat format = boldFormat();
        format.setFontItalic(true);
        c.insertText(QStringLiteral("b"), format);
        format.setFontUnderline(true);
        format.setFontStrikeOut(true);
        format.setFontItalic(false);
        c.insertText(QStringLiteral("c"), format);
        c.insertText(QStringLiteral("d"), QTextCharFormat());
    }) << QByteArrayList{"\\f0\\fs16 a\\b\\i b\\i0\\ul\\strike c\\b0\\ulnone\\strike0 d\\par"};
    // Arial stays f0 as the default font and Times New Roman gets f1. Sizes are in half-points, so
    // 12 → \fs24 and 10.5 → \fs21.
    QTest::newRow("fonts and sizes")
        << BuildDocument([](QTextCursor& c) {
               c.insertText(QStringLiteral("x"), fontFormat(QStringLiteral("Times New Roman"), 12));
               c.insertText(QStringLiteral("y"), fontFormat(QStringLiteral("Arial"), 10.5));
           })
        << QByteArrayList{"{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}"
                          "{\\f1\\fnil\\fcharset162 Times New Roman;}}",
                          "\\pard\\f1\\fs24 x\\f0\\fs21 y\\par"};
    // The colour table starts with an empty entry, so red is index 1 and yellow index 2.
    // \highlight0 and \cf0 switch each one off when a later run lacks it.
    QTest::newRow("colours and highlight")
        << BuildDocument([](QTextCursor& c) {
               c.insertText(QStringLiteral("x"), colouredFormat(Qt::red, Qt::yellow));
               c.insertText(QStringLiteral("y"), colouredFormat(Qt::red));
               c.insertText(QStringLiteral("z"), QTextCharFormat());
           })
        << QByteArrayList{"}}\r\n{\\colortbl ;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}"
                          "\r\n\\viewkind4",
                          "\\cf1\\highlight2 x\\highlight0 y\\cf0 z\\par"};
    // Vertical alignment maps to \super and \sub, and returning to normal writes \nosupersub.
    QTest::newRow("super- and subscript") << BuildDocument([](QTextCursor& c) {
        c.insertText(QStringLiteral("m"));
        c.insertText(QStringLiteral("2"), positionFormat(QTextCharFormat::AlignSuperScript));
        c.insertText(QStringLiteral("i"), positionFormat(QTextCharFormat::AlignSubScript));
        c.insertText(QStringLiteral("x"), QTextCharFormat());
    }) << QByteArrayList{" m\\super 2\\sub i\\nosupersub x\\par"};
    // Block lengths become twips at 15 per unit: left 20 → \li300, right 10 → \ri150, indent −8 →
    // \fi-120, top 4 → \sb60, bottom 2 → \sa30. The second paragraph's single indent level comes
    // out as \li600, and zeroed lengths are left out.
    QTest::newRow("paragraph alignment and indents in twips")
        << BuildDocument([](QTextCursor& c) {
               QTextBlockFormat block;
               block.setAlignment(Qt::AlignJustify);
               block.setLeftMargin(20);
               block.setRightMargin(10);
               block.setTextIndent(-8);
               block.setTopMargin(4);
               block.setBottomMargin(2);
               c.setBlockFormat(block);
               c.insertText(QStringLiteral("p"));
               block.setAlignment(Qt::AlignRight);
               block.setLeftMargin(0);
               block.setRightMargin(0);
               block.setTextIndent(0);
               block.setTopMargin(0);
               block.setBottomMargin(0);
               block.setIndent(1);
               c.insertBlock(block);
               c.insertText(QStringLiteral("q"));
           })
        << QByteArrayList{"\\pard\\fi-120\\li300\\ri150\\sb60\\sa30\\qj\\f0\\fs16 p\\par",
                          "\\pard\\li600\\qr q\\par"};
    // A paragraph or table that must start a new page turns the preceding paragraph's \par into
    // \page, so no empty paragraph is added for the break.
    QTest::newRow("page breaks before a paragraph and a table")
        << BuildDocument([](QTextCursor& c) {
               c.insertText(QStringLiteral("bir"));
               QTextBlockFormat newPage;
               newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
               c.insertBlock(newPage);
               c.insertText(QStringLiteral("iki"));
               c.insertBlock(QTextBlockFormat());
               c.insertText(QStringLiteral("üç"));
               QTextTableFormat table;
               table.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
               c.insertTable(1, 1, table);
           })
        << QByteArrayList{" bir\\page\r\n\\pard iki\\par\r\n\\pard\\'fc\\'e7\\page\r\n\\trowd"};
    // insertList begins with an empty block, so iki is the second list paragraph. Bullets add
    // Symbol to the font table as f1 with charset 2, and the bullet byte appears both in \pntext
    // and in the \pn definition.
    QTest::newRow("bullets in the symbol font")
        << BuildDocument([](QTextCursor& c) {
               insertList(c, QTextListFormat::ListDisc, {"bir", "iki"});
           })
        << QByteArrayList{"{\\f1\\fnil\\fcharset2 Symbol;}}",
                          "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0"
                          "{\\pntxtb\\'B7}}iki\\par"};
    // Numbered items use \pndec starting at 1 with a period after, and \pntext spells out the
    // item's own number: 2. for the second.
    QTest::newRow("numbered list")
        << BuildDocument([](QTextCursor& c) {
               insertList(c, QTextListFormat::ListDecimal, {"bir", "iki"});
           })
        << QByteArrayList{"\\pard{\\pntext\\f0 2.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0"
                          "\\pnstart1\\pndec{\\pntxta.}}iki\\par"};
    // The link becomes a HYPERLINK field whose result keeps its underline and colour inside its
    // own group. Closing that group restores the outer properties, so " sonra" needs no reset
    // switches. Blue is the only colour, hence \cf1.
    QTest::newRow("link as a field, properties restored after it")
        << BuildDocument([](QTextCursor& c) {
               c.insertText(QStringLiteral("bkz. "));
               c.insertText(QStringLiteral("GİB"),
                            linkFormat(QStringLiteral("https://gib.gov.tr/")));
               c.insertText(QStringLiteral(" sonra"), QTextCharFormat());
           })
        << QByteArrayList{" bkz. {\\field{\\*\\fldinst{HYPERLINK \"https://gib.gov.tr/\"}}"
                          "{\\fldrslt{\\ul\\cf1 G\\'ddB}}} sonra\\par"};
    // A paragraph with no text still writes the font and size of its block character format before
    // \par; 14 pt → \fs28.
    QTest::newRow("empty paragraph states its mark's properties")
        << BuildDocument([](QTextCursor& c) {
               c.setBlockCharFormat(fontFormat(QStringLiteral("Arial"), 14));
           })
        << QByteArrayList{"\\uc1\\pard\\f0\\fs28\\par\r\n}"};
}

void TestRtfWriter::fragments() {
    QFETCH(BuildDocument, build);
    QFETCH(QByteArrayList, expected);
    const QByteArray rtf = written(build);
    // Each fragment must occur somewhere in the output; on failure the message prints the fragment
    // and the whole RTF.
    for (const QByteArray& fragment : expected) {
        if (!rtf.contains(fragment))
            QFAIL(qPrintable(QStringLiteral("%1\nnot in\n%2").arg(fragment, rtf)));
    }
}

void TestRtfWriter::tables_data() {
    QTest::addColumn<BuildDocument>("build");
    QTest::addColumn<QByteArrayList>("expected");

    // The empty block before the table and the block Qt keeps after it each become \pard\par.
    // Widths: fixed 100 → 1500 twips; 50 per cent of the 9638-twip width is 4819, ending at 6319;
    // the unconstrained last column fills up to 9638. Border 1 gives \brdrw15 on all four sides.
    QTest::newRow("cells with widths and borders")
        << BuildDocument([](QTextCursor& c) {
               QTextTableFormat format;
               format.setBorder(1);
               format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100),
                                                 QTextLength(QTextLength::PercentageLength, 50),
                                                 QTextLength()});
               QTextTable* table = c.insertTable(1, 3, format);
               table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("a"));
               table->cellAt(0, 2).firstCursorPosition().insertText(QStringLiteral("c"));
           })
        << QByteArrayList{"\\pard\\f0\\fs16\\par\r\n\\trowd\\trgaph108\\trleft-108"
                          "\\clbrdrt\\brdrw15\\brdrs\\clbrdrl\\brdrw15\\brdrs"
                          "\\clbrdrb\\brdrw15\\brdrs\\clbrdrr\\brdrw15\\brdrs\\cellx1500",
                          "\\cellx6319", "\\cellx9638",
                          "\\pard\\intbl a\\cell\\pard\\intbl\\cell\\pard\\intbl c\\cell\\row\r\n"
                          "\\pard\\par\r\n}"};
    // Fixed widths of 0 and −10 both become 144 twips. The unconstrained last column still gets
    // 9638 twips, ending at 288 + 9638 = 9926.
    QTest::newRow("columns given no width") << BuildDocument([](QTextCursor& c) {
        QTextTable* table = insertBorderlessTable(c, 1, 3);
        QTextTableFormat format = table->format();
        format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 0),
                                          QTextLength(QTextLength::FixedLength, -10),
                                          QTextLength()});
        table->setFormat(format);
    }) << QByteArrayList{"\\cellx144\\cellx288\\cellx9926"};
    QTest::newRow("paragraphs in a cell")
        << BuildDocument([](QTextCursor& c) {
               QTextTable* table = insertBorderlessTable(c, 1, 1);
               QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
               cell.insertText(QStringLiteral("bir"));
               cell.insertBlock();
               cell.insertText(QStringLiteral("iki"));
           })
        << QByteArrayList{"\\trowd\\trgaph108\\trleft-108\\cellx9638"
                          "\\pard\\intbl bir\\par\r\n\\pard\\intbl iki\\cell\\row\r\n"};
    // Cell (0,0) spans both rows, and row 0's cells 1 and 2 merge. Row 0 therefore has two cells,
    // the first opening the vertical merge with \clvmgf. Row 1 keeps all three boundaries, with
    // \clvmrg on the first. Thirds of 9638 round to 3212 and 6425.
    QTest::newRow("spanned cells")
        << BuildDocument([](QTextCursor& c) {
               QTextTable* table = insertBorderlessTable(c, 2, 3);
               table->mergeCells(0, 0, 2, 1);
               table->mergeCells(0, 1, 1, 2);
           })
        << QByteArrayList{"\\trowd\\trgaph108\\trleft-108\\clvmgf\\cellx3212\\cellx9638",
                          "\\trowd\\trgaph108\\trleft-108\\clvmrg\\cellx3212\\cellx6425\\cellx9638",
                          "\\pard\\intbl\\cell\\pard\\intbl\\cell\\pard\\intbl\\cell\\row"};
    // The inner cells and row carry \itap2 with \nestcell and \nestrow. The inner row definition
    // sits in \nesttableprops after its cells, and a \nonesttables group holds a \par. The two
    // inner columns halve 9638 at 4819.
    QTest::newRow("table in a cell")
        << BuildDocument([](QTextCursor& c) {
               QTextTable* outer = insertBorderlessTable(c, 1, 1);
               QTextCursor cell = outer->cellAt(0, 0).firstCursorPosition();
               cell.insertText(QStringLiteral("dış"));
               QTextTable* inner = insertBorderlessTable(cell, 1, 2);
               inner->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("iç"));
           })
        << QByteArrayList{"\\trowd\\trgaph108\\trleft-108\\cellx9638\\pard\\intbl d\\'fd\\'fe\\par",
                          "\\pard\\intbl\\itap2\\nestcell\\pard\\intbl\\itap2 i\\'e7\\nestcell"
                          "{\\*\\nesttableprops\\trowd\\trgaph108\\trleft-108\\cellx4819\\cellx9638"
                          "\\nestrow}{\\nonesttables\\par}\r\n\\pard\\intbl\\cell\\row\r\n"};
}

// QFETCH reads the current row whichever slot asks, so the fragments check runs unchanged on
// tables_data's rows, whose columns match.
void TestRtfWriter::tables() {
    fragments();
}

void TestRtfWriter::pictureHoldsTheImage() {
    const QByteArray rtf = written([](QTextCursor& c) { insertImage(c); });
    // Display width 20 → \picwgoal300 twips, and \pichgoal450 keeps the 2:3 ratio; \picw and \pich
    // carry the pixel size.
    const QByteArray head = "{\\pict\\pngblip\\picw2\\pich3\\picwgoal300\\pichgoal450\r\n";
    const qsizetype at = rtf.indexOf(head);
    QVERIFY2(at >= 0, rtf.constData());
    const qsizetype end = rtf.indexOf('}', at);
    const QByteArray hex = rtf.mid(at + head.size(), end - at - head.size());
    // Splitting at \n leaves each line's \r in place, so this allows at most 128 hex digits per
    // line.
    for (const QByteArray& line : hex.split('\n'))
        QVERIFY(line.size() <= 129);
    // fromHex skips the line-break characters between the hex digits.
    const QImage image = QImage::fromData(QByteArray::fromHex(hex), "PNG");
    QCOMPARE(image.size(), QSize(2, 3));
    QCOMPARE(image.pixelColor(1, 2), QColor(Qt::red));
}

void TestRtfWriter::lineBreaksFollowParagraphMarks() {
    const QByteArray rtf = writeDocument(*everyFormatDocument());
    const QByteArray body = bodyOf(rtf);
    // Each CRLF in the body must directly follow \par or \row, and no bare \n may appear, so line
    // breaks never fall inside text.
    QCOMPARE(body.count("\r\n"), body.count("\\par\r\n") + body.count("\\row\r\n"));
    QCOMPARE(body.count('\n'), body.count("\r\n"));
    QVERIFY(rtf.endsWith("\\par\r\n}\r\n"));
    // Every byte must be 7-bit, since characters beyond ASCII go out as escapes.
    for (const char byte : rtf)
        QVERIFY(uchar(byte) < 0x80);
}

QTEST_MAIN(TestRtfWriter)
#include "test_rtf_writer.moc"
