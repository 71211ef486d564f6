/*
 * Checks readDocument by loading short RTF bodies behind a shared header into a QTextDocument and
 * reading the result through Qt's text API. describe and formatOf turn character formats into
 * strings that can be compared, and blockWith finds blocks by their exact text. Lists, tables,
 * images and page-break policies are then read off those blocks and off cursors. Some tests also
 * compare with plainText or write the document back with writeDocument. Each test builds its own
 * document, so no state is shared between them.
 */
#include "rtf/rtf_document.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

using namespace pelvano::rtf;

// The document model the viewer shows: formats of runs and blocks, lists, links, tables and
// pictures, and how a load replaces a document.
class RtfReaderDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void characterFormat_data();
    void characterFormat();
    void paragraphFormat();
    void pageBreaks();
    void bulletsAndNumbering();
    void hangingLabels_data();
    void hangingLabels();
    void listTable();
    void tables();
    void pictures();
    void loadReplacesContentWithoutUndo();
    void plainTextContent();
    void failedLoad();
};

namespace {

// Font 0 is the default through \deff0, so body text without \f is Arial. Colour entry 0 is empty,
// so \cf1 and \cb1 mean red and \highlight2 means blue.
const QByteArray kHeader = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 "
                           "Arial;}{\\f1\\froman\\fcharset162 Times New Roman TUR;}}"
                           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

// The added brace closes the group that the header opens.
QByteArray rtf(const QByteArray& body) {
    return kHeader + body + "}";
}

// Colours appear only when the property is set, so a run whose colour was reset to auto shows no
// fg part instead of black.
QString describe(const QTextCharFormat& format) {
    QStringList parts;
    parts << format.fontFamilies().toStringList().join(',')
          << QString::number(format.fontPointSize());
    if (format.fontWeight() == QFont::Bold)
        parts << "b";
    if (format.fontItalic())
        parts << "i";
    if (format.fontUnderline())
        parts << "u";
    if (format.fontStrikeOut())
        parts << "s";
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        parts << "super";
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        parts << "sub";
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        parts << "fg" + format.foreground().color().name();
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        parts << "bg" + format.background().color().name();
    if (format.isAnchor())
        parts << "href=" + format.anchorHref();
    return parts.join(' ');
}

// The format of the characters that `needle` finds in the document.
QString formatOf(const QTextDocument& document, const QString& needle) {
    // QTextCursor::charFormat gives the format of the character before the cursor. The probe one
    // character after the start therefore reads the first matched character, and the cursor at the
    // end reads the last one. If they differ the result is <mixed>.
    const QTextCursor found = document.find(needle);
    if (found.isNull())
        return "<not found>";
    QTextCursor probe(found);
    probe.setPosition(found.selectionStart() + 1);
    QTextCursor last(found);
    last.setPosition(found.selectionEnd());
    return describe(probe.charFormat()) == describe(last.charFormat())
               ? describe(probe.charFormat())
               : "<mixed>";
}

// Returns the first block whose whole text matches, or an invalid block when none does.
QTextBlock blockWith(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text() == text)
            return block;
    }
    return {};
}

} // namespace

void RtfReaderDocumentTest::characterFormat_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default font and size") << QByteArray("metin") << "metin"
                                           << "Arial 12";
    // \fs counts half-points, so 21 gives 10.5 points.
    QTest::newRow("size in half-points") << QByteArray("\\fs21 metin") << "metin"
                                         << "Arial 10.5";
    QTest::newRow("bold and its 0 form") << QByteArray("\\b kal\\'fdn\\b0  d\\'fcz") << "kalın"
                                         << "Arial 12 b";
    QTest::newRow("after \\b0") << QByteArray("\\b kal\\b0  d\\'fcz") << "düz"
                                << "Arial 12";
    QTest::newRow("italic underline strike")
        << QByteArray("\\i\\ul\\strike x\\i0\\ulnone\\strike0 y") << "x"
        << "Arial 12 i u s";
    QTest::newRow("\\ul0 ends underline") << QByteArray("\\ul x\\ul0 y") << "y"
                                          << "Arial 12";
    QTest::newRow("superscript") << QByteArray("x\\super 2\\nosupersub y") << "2"
                                 << "Arial 12 super";
    QTest::newRow("subscript") << QByteArray("H\\sub 2\\nosupersub O") << "2"
                               << "Arial 12 sub";
    QTest::newRow("\\up raises") << QByteArray("x{\\up6 2}") << "2"
                                 << "Arial 12 super";
    QTest::newRow("foreground") << QByteArray("\\cf1 k\\cf0 x") << "k"
                                << "Arial 12 fg#ff0000";
    QTest::newRow("auto colour") << QByteArray("\\cf1 k\\cf0 x") << "x"
                                 << "Arial 12";
    QTest::newRow("highlight") << QByteArray("{\\highlight2 h}") << "h"
                               << "Arial 12 bg#0000ff";
    QTest::newRow("\\cb") << QByteArray("{\\cb1 h}") << "h"
                          << "Arial 12 bg#ff0000";
    // The font table names the font "Times New Roman TUR" but the expected family has no script
    // suffix. \fs16 gives 8 points.
    QTest::newRow("script-named font") << QByteArray("{\\f1\\fs16 t}") << "t"
                                       << "Times New Roman 8";
    QTest::newRow("group restores") << QByteArray("{\\b\\i x}y") << "y"
                                    << "Arial 12";
    QTest::newRow("\\plain resets") << QByteArray("\\f1\\b\\fs40 x\\plain y") << "y"
                                    << "Arial 12";
    // A size far out of range is clamped to 144 points instead of overflowing.
    QTest::newRow("absurd size clamped") << QByteArray("\\fs999999999999 x") << "x"
                                         << "Arial 144";
    // The link target comes from the field instruction, while underline and colour come from the
    // result group.
    QTest::newRow("hyperlink") << QByteArray(
                                      "{\\field{\\*\\fldinst{HYPERLINK \"http://www.gib.gov.tr/\"}}"
                                      "{\\fldrslt{\\ul\\cf2 Gelir}}} sonra")
                               << "Gelir"
                               << "Arial 12 u fg#0000ff href=http://www.gib.gov.tr/";
    QTest::newRow("after hyperlink")
        << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt a}} sonra") << "sonra"
        << "Arial 12";
    // The \l switch turns the target into a fragment, so the bookmark m5 becomes #m5.
    QTest::newRow("bookmark link")
        << QByteArray("{\\field{\\*\\fldinst HYPERLINK \\\\l \"m5\"}{\\fldrslt Madde}}") << "Madde"
        << "Arial 12 href=#m5";
    // A field that is not a link keeps its result text with no anchor.
    QTest::newRow("other field") << QByteArray("{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}") << "7"
                                 << "Arial 12";
}

void RtfReaderDocumentTest::characterFormat() {
    QFETCH(QByteArray, body);
    QFETCH(QString, needle);
    QFETCH(QString, expected);
    QTextDocument document;
    QVERIFY(readDocument(rtf(body), document));
    QCOMPARE(formatOf(document, needle), expected);
}

void RtfReaderDocumentTest::paragraphFormat() {
    QTextDocument document;
    // Indents are in twips and the reader divides by 15. So \li720 gives 48, \ri360 gives 24,
    // \fi-240 gives -16, \sb120 gives 8 and \sa60 gives 4. The group around "grup" restores left
    // alignment for "sol".
    QVERIFY(readDocument(rtf("\\pard\\qc orta\\par\\qr sag\\par\\qj iki\\par"
                             "\\pard\\li720\\ri360\\fi-240\\sb120\\sa60 girinti\\par"
                             "{\\pard\\qc grup\\par}sol\\par"),
                         document));
    QCOMPARE(blockWith(document, "orta").blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(blockWith(document, "sag").blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(blockWith(document, "iki").blockFormat().alignment(), Qt::AlignJustify);
    QCOMPARE(blockWith(document, "grup").blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(blockWith(document, "sol").blockFormat().alignment(), Qt::AlignLeft);
    const QTextBlockFormat indented = blockWith(document, "girinti").blockFormat();
    QCOMPARE(indented.leftMargin(), 48.0);
    QCOMPARE(indented.rightMargin(), 24.0);
    QCOMPARE(indented.textIndent(), -16.0);
    QCOMPARE(indented.topMargin(), 8.0);
    QCOMPARE(indented.bottomMargin(), 4.0);
    // Six paragraphs ended by \par give six blocks, so no empty block follows the last \par.
    QCOMPARE(document.blockCount(), 6);
}

// \\page ends its paragraph like \\par and starts the next block or table on a new page; the
// plain text is the one \\par gives, and a break with nothing after it starts no page.
void RtfReaderDocumentTest::pageBreaks() {
    const QByteArray data = rtf("\\pard bir\\page iki\\par\\pard \\'fc\\'e7\\par\\page"
                                "\\trowd\\cellx2000\\pard\\intbl h\\'fccre\\cell\\row"
                                "\\pard son\\page}");
    QTextDocument document;
    QVERIFY(readDocument(data, document));
    QCOMPARE(document.toPlainText(), "bir\niki\nüç\n\nhücre\nson");
    QCOMPARE(document.toPlainText(), plainText(data));
    const auto policy = [&document](const QString& text) {
        return blockWith(document, text).blockFormat().pageBreakPolicy();
    };
    // "bir" starts the document, so its own break policy stays automatic. The \page after it marks
    // "iki".
    QCOMPARE(policy("bir"), QTextFormat::PageBreak_Auto);
    QCOMPARE(policy("iki"), QTextFormat::PageBreak_AlwaysBefore);
    QCOMPARE(policy("üç"), QTextFormat::PageBreak_Auto);
    QCOMPARE(policy("son"), QTextFormat::PageBreak_Auto);
    QTextCursor inTable(blockWith(document, "hücre"));
    QVERIFY(inTable.currentTable());
    // The \page after "üç" is carried by the table format, because the next thing is a table and
    // not a block.
    QCOMPARE(inTable.currentTable()->format().pageBreakPolicy(),
             QTextFormat::PageBreak_AlwaysBefore);

    // Laid out on pages, as print, preview and PDF export lay it out.
    document.setPageSize(QSizeF(400, 600));
    // The pages are "bir", then "iki" and "üç", then the table and "son". The trailing \page adds
    // no fourth page.
    QCOMPARE(document.pageCount(), 3);
}

void RtfReaderDocumentTest::bulletsAndNumbering() {
    // \pnlvlblt marks a bullet level; the \pntext group holds the label text.
    const QByteArray bullet = "{\\pntext\\f0\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0"
                              "{\\pntxtb\\'b7}}\\fi-360\\li360 ";
    const QByteArray number = "{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta.}}";
    QTextDocument document;
    QVERIFY(readDocument(rtf("\\pard" + bullet + "bir\\par" + bullet +
                             "iki\\par\\pard ara\\par"
                             "\\pard" +
                             number + "\\'fc\\'e7\\par" + number +
                             "d\\'f6rt\\par"
                             "\\pard" +
                             bullet + "yeni\\par"),
                         document));
    QCOMPARE(document.toPlainText(), "bir\niki\nara\nüç\ndört\nyeni");
    QTextList* bullets = blockWith(document, "bir").textList();
    QVERIFY(bullets);
    QCOMPARE(bullets->format().style(), QTextListFormat::ListDisc);
    QCOMPARE(blockWith(document, "iki").textList(), bullets);
    // A plain \pard paragraph ends the list, which is why "yeni" further down starts a new list.
    QVERIFY(!blockWith(document, "ara").textList());
    QTextList* numbers = blockWith(document, "üç").textList();
    QVERIFY(numbers);
    QCOMPARE(numbers->format().style(), QTextListFormat::ListDecimal);
    QCOMPARE(numbers->count(), 2);
    // itemNumber counts from zero, so the second item "dört" is 1.
    QCOMPARE(numbers->itemNumber(blockWith(document, "dört")), 1);
    QTextList* restarted = blockWith(document, "yeni").textList();
    QVERIFY(restarted && restarted != bullets);
    // \li360 divided by 15 gives 24.
    QCOMPARE(blockWith(document, "bir").blockFormat().leftMargin(), 24.0);
}

void RtfReaderDocumentTest::hangingLabels_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("written");
    const QByteArray bullet = "{\\pntext\\f0\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0"
                              "{\\pntxtb\\'b7}}";
    const QByteArray number = "{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta.}}";
    QTest::newRow("rich-edit bullet")
        << "\\pard" + bullet + "\\fi-720\\li720 " << QByteArray("\\fi-720\\li720");
    QTest::newRow("number, label narrower than a list indent")
        << "\\pard" + number + "\\fi-300\\li300 " << QByteArray("\\fi-300\\li300");
    QTest::newRow("item of a list begun without a hanging label")
        << "\\pard" + bullet + "\\li720 ilk\\par" + bullet + "\\fi-360\\li1080 "
        << QByteArray("\\fi-360\\li1080");
    QTest::newRow("second level of a list table")
        << QByteArray("{\\*\\listtable{\\list{\\listlevel\\levelnfc23}{\\listlevel\\levelnfc0}"
                      "\\listid7}}{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}"
                      "\\pard\\ls1\\ilvl1\\fi-360\\li1440 ")
        << QByteArray("\\fi-360\\li1440");
}

// The label stands in the hanging part of the first line; the text of every line, wrapped
// ones too, stands at the left indent, where a plain paragraph with that indent has it; the
// written RTF gives the indents back.
void RtfReaderDocumentTest::hangingLabels() {
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, written);
    // Twenty repetitions of the phrase make a paragraph that wraps over several lines at a width
    // of 300.
    const QString text = QString("madde metni ").repeated(20).trimmed();
    const QByteArray line = text.toLatin1();
    // Reads the number after \li in the expected output, for example 720 from "\fi-720\li720", and
    // gives the plain paragraph below the same left indent.
    const int left = written.mid(written.indexOf("\\li") + 3).toInt();
    QTextDocument document;
    QVERIFY(readDocument(
        rtf(body + line + "\\par\\pard\\li" + QByteArray::number(left) + " " + line + "\\par"),
        document));
    document.setTextWidth(300);
    QTextBlock item = blockWith(document, text);
    const QTextBlock plain = item.next();
    QVERIFY(item.textList());
    QVERIFY(!plain.textList());
    // Asking for the size forces layout, and the line positions below are valid only after layout.
    QVERIFY(document.size().height() > 0); // lays the document out
    const QTextLayout& itemLines = *item.layout();
    QVERIFY(itemLines.lineCount() > 2);
    // The first and the wrapped lines start at the same x, so the label sits in the hanging part
    // and not in front of the text.
    QCOMPARE(itemLines.lineAt(0).x(), itemLines.lineAt(1).x());
    // Adding the layout position gives absolute x values, so the item's text and the plain
    // paragraph's text line up even though list indentation and block margins place them
    // differently.
    QCOMPARE(itemLines.position().x() + itemLines.lineAt(1).x(),
             plain.layout()->position().x() + plain.layout()->lineAt(1).x());
    // On failure the written RTF is printed, to show which indents came back.
    QVERIFY2(writeDocument(document).contains(written), writeDocument(document).constData());
}

void RtfReaderDocumentTest::listTable() {
    QTextDocument document;
    // \ls1 resolves through the override table to list 7 and \ls2 to list 8. \ls9 has no override,
    // so "z" gets no list.
    QVERIFY(readDocument(
        rtf("{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}"
            "{\\listlevel\\levelnfc4{\\leveltext\\'02\\'01.;}}\\listid7}"
            "{\\list{\\listlevel\\levelnfc0}\\listid8}}"
            "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}{\\listoverride\\listid8\\ls2}}"
            "\\pard{\\listtext\\'b7\\tab}\\ls1 a\\par{\\listtext a.\\tab}\\ilvl1 b\\par"
            "\\pard d\\par{\\listtext\\'b7\\tab}\\ls1 c\\par\\pard\\ls2 n\\par\\pard\\ls9 z\\par"),
        document));
    QCOMPARE(document.toPlainText(), "a\nb\nd\nc\nn\nz");
    QTextList* top = blockWith(document, "a").textList();
    QVERIFY(top);
    QCOMPARE(top->format().style(), QTextListFormat::ListDisc);
    // The indent is the list level plus one: level 0 gives 1, and \ilvl1 on "b" gives 2.
    QCOMPARE(top->format().indent(), 1);
    QCOMPARE(blockWith(document, "b").textList()->format().style(),
             QTextListFormat::ListLowerAlpha);
    QCOMPARE(blockWith(document, "b").textList()->format().indent(), 2);
    // Unlike the \pn lists, a \ls list picks up again after a plain paragraph, so "c" joins the
    // list of "a".
    QCOMPARE(blockWith(document, "c").textList(), top);
    QCOMPARE(blockWith(document, "n").textList()->format().style(), QTextListFormat::ListDecimal);
    QVERIFY(!blockWith(document, "z").textList());
}

void RtfReaderDocumentTest::tables() {
    QTextDocument document;
    QVERIFY(readDocument(
        rtf("\\pard \\'f6nce\\par"
            "\\trowd\\cellx1500\\cellx4500\\pard\\intbl\\b A1\\b0\\cell B1\\cell\\row"
            "\\trowd\\cellx1500\\cellx4500\\pard\\intbl A2\\cell\\pard\\intbl\\itap2 i\\nestcell"
            "{\\*\\nesttableprops\\trowd\\cellx900\\nestrow}\\pard\\intbl\\itap1 B2\\cell\\row"
            "\\pard sonra\\par"),
        document));
    QTextCursor cursor(&document);
    // The first block holds "önce", so the next block is the first cell of the table.
    cursor.movePosition(QTextCursor::NextBlock);
    QTextTable* table = cursor.currentTable();
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);
    QCOMPARE(table->cellAt(0, 0).firstCursorPosition().block().text(), "A1");
    QCOMPARE(table->cellAt(0, 1).firstCursorPosition().block().text(), "B1");
    QCOMPARE(formatOf(document, "A1"), "Arial 12 b");
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 2);
    // Widths come from the \cellx edges in twips divided by 15: 1500 gives 100, and 4500 minus
    // 1500 gives 3000, which gives 200.
    QCOMPARE(widths.at(0).rawValue(), 100.0);
    QCOMPARE(widths.at(1).rawValue(), 200.0);
    QTextCursor inner = table->cellAt(1, 1).firstCursorPosition();
    // From the start of cell B2, one block forward lands inside the nested table built from the
    // \itap2 cell.
    inner.movePosition(QTextCursor::NextBlock);
    QTextTable* nested = inner.currentTable();
    QVERIFY(nested && nested != table);
    QCOMPARE(nested->cellAt(0, 0).firstCursorPosition().block().text(), "i");
    QCOMPARE(document.lastBlock().text(), "sonra");
}

void RtfReaderDocumentTest::pictures() {
    QImage pixel(3, 2, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pixel.save(&buffer, "PNG");
    }
    QTextDocument document;
    // \picwgoal and \pichgoal are twips, so 450 and 300 divided by 15 give the expected 30 by 20.
    // The metafile picture is not decoded.
    QVERIFY(readDocument(rtf("a{\\pict\\pngblip\\picw3\\pich2\\picwgoal450\\pichgoal300 " +
                             png.toHex() + "}b{\\pict\\wmetafile8\\picwgoal150\\pichgoal150 0102}"),
                         document));
    // Each picture becomes one object replacement character in the text.
    QCOMPARE(document.toPlainText(), QString("a\uFFFCb\uFFFC"));
    QTextCursor cursor(&document);
    // Position 2 is just after the first picture, so charFormat reads the picture's own format.
    cursor.setPosition(2);
    const QTextImageFormat image = cursor.charFormat().toImageFormat();
    QVERIFY(image.isValid());
    QCOMPARE(image.width(), 30.0);
    QCOMPARE(image.height(), 20.0);
    const QImage resource =
        document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
    QCOMPARE(resource.size(), QSize(3, 2));
    QCOMPARE(resource.pixelColor(1, 1), QColor(Qt::red));
    cursor.setPosition(4);
    const QTextImageFormat placeholder = cursor.charFormat().toImageFormat();
    // The metafile still gets a size from its goal width, 150 divided by 15, and a non-null image
    // resource, so it shows as a placeholder.
    QCOMPARE(placeholder.width(), 10.0);
    QVERIFY(!document.resource(QTextDocument::ImageResource, QUrl(placeholder.name()))
                 .value<QImage>()
                 .isNull());
}

void RtfReaderDocumentTest::loadReplacesContentWithoutUndo() {
    QTextDocument document;
    QTextCursor(&document).insertText("eski");
    QVERIFY(document.isUndoAvailable());
    // Loading replaces the old text, clears the undo history but leaves undo enabled, and leaves
    // the document unmodified.
    QVERIFY(readDocument(rtf("yeni"), document));
    QCOMPARE(document.toPlainText(), "yeni");
    QVERIFY(!document.isUndoAvailable());
    QVERIFY(document.isUndoRedoEnabled());
    QVERIFY(!document.isModified());
}

void RtfReaderDocumentTest::plainTextContent() {
    const QByteArray data = "Vergi \xdd\xfe\r\nsat\xfdr\n\xa0son\r";
    QTextDocument document;
    QVERIFY(!isRtf(data));
    QVERIFY(readDocument(data, document));
    // CR LF, lone LF and lone CR each become one line break.
    QCOMPARE(document.toPlainText(), "Vergi İş\nsatır\n son\n");
    QCOMPARE(plainText(data), document.toPlainText());
    // The RTF signature check ignores case in the control word but rejects a header cut short
    // before rtf.
    QVERIFY(isRtf("{\\RtF1 x}"));
    QVERIFY(!isRtf("{\\rt"));
}

void RtfReaderDocumentTest::failedLoad() {
    QTextDocument document;
    QTextCursor(&document).insertText("eski");
    // A failed load still empties the document, so the old text is not left showing, and plainText
    // gives an empty string for the same input.
    QVERIFY(!readDocument("{\\rtfx bozuk}", document));
    QVERIFY(document.isEmpty());
    QCOMPARE(plainText("{\\rtfx bozuk}"), QString());
    // A header that stops at \rtf or \rtf1 still counts as a successful, empty load.
    QVERIFY(readDocument("{\\rtf", document));
    QVERIFY(readDocument("{\\rtf1", document));
}

QTEST_MAIN(RtfReaderDocumentTest)
#include "test_rtf_reader_document.moc"
