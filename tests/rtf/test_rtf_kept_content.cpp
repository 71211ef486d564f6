/*
 * Checks that pictures and objects the viewer cannot show are written back byte for byte, and that
 * visible content the writer drops is reported. Test bodies are wrapped in one fixed header by
 * rtf(); object() wraps fixed object data around a chosen result, and pngHex supplies a decodable
 * picture of known size and colour. Rewriting reads data into a QTextDocument and writes it back,
 * so the kept groups must travel through the document and survive edits around them. The
 * dropped-content report is checked both on raw data and on a document read from it.
 */
#include "rtf/reader_text.h"
#include "rtf/rtf_document.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

using namespace pelvano::rtf;

// Lets DroppedContent serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(pelvano::rtf::DroppedContent)

// Objects and pictures the viewer cannot show are written back as they came; visible content
// the writer cannot keep is reported.
class RtfKeptContentTest : public QObject {
    Q_OBJECT

private slots:
    void groupsWrittenBackAsTheyCame_data();
    void groupsWrittenBackAsTheyCame();
    void keptGroupsSurviveEditsAround();
    void objectShowsItsResult();
    void mixedOrCutObjectReadAsItComes();
    void droppedContentReported_data();
    void droppedContentReported();
};

namespace {

// The header ends inside an open paragraph with a space, so body text follows at once; rtf() then
// closes the paragraph and the document.
const QByteArray kHeader = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 "
                           "Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20 ";

QByteArray rtf(const QByteArray& body) {
    return kHeader + body + "\\par\r\n}\r\n";
}

// Lines broken as the rich-edit control breaks hex data, so that a kept group holds them.
const QByteArray kWmf = "{\\pict\\wmetafile8\\picw529\\pich529\\picwgoal300\\pichgoal300 \r\n"
                        "010009000003220000000000\r\n0300000000000000}";
// Holds a \*\picprop group and a line break within its hex data, both of which must come back
// unchanged.
const QByteArray kEmf = "{\\pict{\\*\\picprop}\\emfblip\\picw100\\pich50 0100000060\r\n0000}";
const QByteArray kDib = "{\\pict\\dibitmap0\\picw2\\pich2\\picwgoal30\\pichgoal30 "
                        "28000000020000000200000001001800}";
// The test row calls this picture undecodable; it must still be written back as it came.
const QByteArray kBrokenPng = "{\\pict\\pngblip\\picw2\\pich2 89504e470d0a1a0affff}";
// The object data is split by a CRLF, which the kept group must keep.
const QByteArray kObjectData = "{\\*\\objclass Paint.Picture}\\objw300\\objh300"
                               "{\\*\\objdata 01050000\r\n02000000}";

// An empty result gives an object group with no \result at all.
QByteArray object(const QByteArray& result) {
    return "{\\object\\objemb" + kObjectData + result + "}";
}

// A solid blue image saved as PNG and hex-encoded gives a pngblip the reader can decode, with a
// known size and colour to check.
QByteArray pngHex(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

// An empty array on a failed read makes any later comparison fail.
QByteArray rewritten(const QByteArray& data) {
    QTextDocument document;
    if (!readDocument(data, document))
        return {};
    return writeDocument(document);
}

QTextImageFormat imageAt(const QTextDocument& document, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat().toImageFormat();
}

// The shown picture is a document resource registered under the format's name.
QImage resourceOf(const QTextDocument& document, const QTextImageFormat& format) {
    return document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
}

} // namespace

void RtfKeptContentTest::groupsWrittenBackAsTheyCame_data() {
    QTest::addColumn<QByteArray>("group");
    QTest::newRow("WMF") << kWmf;
    QTest::newRow("EMF") << kEmf;
    QTest::newRow("DIB") << kDib;
    QTest::newRow("undecodable PNG") << kBrokenPng;
    QTest::newRow("object with a WMF result") << object("{\\result " + kWmf + "}");
    QTest::newRow("object with a PNG result")
        << object("{\\result {\\pict\\pngblip\\picw2\\pich2 " + pngHex({2, 2}) + "}}");
    QTest::newRow("object without a result") << object({});
    // The four bytes after \bin4 include braces and a backslash, so the kept group must take them
    // as data, not as group marks.
    QTest::newRow("object with \\bin data") << QByteArray("{\\object{\\*\\objdata\\bin4 }{}\\}"
                                                          "{\\result{\\pict\\wmetafile8 0102}}}");
}

// Between text, twice over: the second writing reads the first and changes nothing.
void RtfKeptContentTest::groupsWrittenBackAsTheyCame() {
    QFETCH(QByteArray, group);
    const QByteArray first = rewritten(rtf("\\b \\'d6nce\\b0 " + group + group + " sonra"));
    // Two whole copies show that each group came back byte for byte, line breaks included.
    QCOMPARE(first.count(group), 2);
    // Writing the first result again must change nothing.
    QCOMPARE(rewritten(first), first);
    // Kept groups add no text for the plain-text reader.
    QCOMPARE(plainText(first), plainText(rtf("\\'d6nce sonra")));
}

void RtfKeptContentTest::keptGroupsSurviveEditsAround() {
    QTextDocument document;
    QVERIFY(readDocument(rtf("Kanun " + kWmf + " Kanun " + object("{\\result " + kEmf + "}")),
                         document));
    const QString text = document.toPlainText();
    QTextCursor cursor(&document);
    // Replacing from the last match backwards keeps earlier positions valid while the shorter word
    // is inserted.
    for (qsizetype at = text.lastIndexOf(u"Kanun"); at >= 0;
         at = at > 0 ? text.lastIndexOf(u"Kanun", at - 1) : -1) {
        cursor.setPosition(int(at));
        cursor.setPosition(int(at) + 5, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("Yasa"));
    }
    cursor.select(QTextCursor::Document);
    QTextCharFormat font;
    font.setFontFamilies({QStringLiteral("Times New Roman")});
    font.setFontPointSize(14);
    // The font change covers the object characters too.
    cursor.mergeCharFormat(font);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" son"));

    const QByteArray written = writeDocument(document);
    QVERIFY(written.contains(kWmf));
    QVERIFY(written.contains(object("{\\result " + kEmf + "}")));
    // Each object sat between two spaces, so with pictures left out the text shows double spaces:
    // "Yasa  Yasa  son".
    QCOMPARE(plainText(written).trimmed(), QStringLiteral("Yasa  Yasa  son"));
}

// The viewer shows what it showed before: the result's picture, or a grey box.
void RtfKeptContentTest::objectShowsItsResult() {
    QTextDocument document;
    QVERIFY(readDocument(
        rtf("a" +
            object("{\\result {\\pict\\pngblip\\picw3\\pich2\\picwgoal450\\pichgoal300 " +
                   pngHex({3, 2}) + "}}") +
            "b" + object({})),
        document));
    QCOMPARE(document.toPlainText(), QStringLiteral("a\uFFFCb\uFFFC"));
    const QTextImageFormat shown = imageAt(document, 1);
    // picwgoal450 and pichgoal300 are twips; at 15 twips to a pixel they give 30 × 20.
    QCOMPARE(QSizeF(shown.width(), shown.height()), QSizeF(30, 20));
    // The pixel colour shows the decoded PNG is the picture shown.
    QCOMPARE(resourceOf(document, shown).pixelColor(1, 1), QColor(Qt::blue));
    const QTextImageFormat box = imageAt(document, 3);
    QCOMPARE(resourceOf(document, box).size(), QSize(16, 16));
    // Objects showing a picture or a box count as kept, not dropped.
    QCOMPARE(droppedContent(document), DroppedContent());
}

// A result with text or a second picture, or an object whose data ends inside it, is read as
// before and reported; its pictures stay in their places.
void RtfKeptContentTest::mixedOrCutObjectReadAsItComes() {
    // The result mixes text, two pictures and a paragraph break, so it cannot be kept as one
    // group.
    const QByteArray mixed =
        rtf("a" + object("{\\result x" + kWmf + "y" + kWmf + "\\par z}") + "b");
    QTextDocument document;
    QVERIFY(readDocument(mixed, document));
    // Text and pictures stay in their places, and \par splits the result into a second block.
    QCOMPARE(document.toPlainText(), QStringLiteral("ax\uFFFCy\uFFFC\nzb"));
    QCOMPARE(droppedContent(document), DroppedContent(Dropped::Objects));
    const QByteArray written = writeDocument(document);
    QCOMPARE(written.count(kWmf), 2);
    // Only the pictures are written back; the object wrapper is gone.
    QVERIFY(!written.contains("\\object"));

    // The data ends inside the object's result with no closing braces, yet reading still succeeds.
    const QByteArray cut = kHeader + "a{\\object{\\result " + kWmf;
    QVERIFY(readDocument(cut, document));
    QCOMPARE(document.toPlainText(), QStringLiteral("a\uFFFC"));
    QCOMPARE(droppedContent(cut), DroppedContent(Dropped::Objects));
    QVERIFY(!writeDocument(document).contains("\\object"));
}

void RtfKeptContentTest::droppedContentReported_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<DroppedContent>("dropped");
    const DroppedContent none;
    QTest::newRow("plain text") << QByteArray("Madde 1") << none;
    QTest::newRow("footnote") << QByteArray("a{\\super\\chftn}{\\footnote\\pard dipnot}")
                              << DroppedContent(Dropped::Footnotes);
    QTest::newRow("endnote behind \\*")
        << QByteArray("a{\\*\\footnote\\ftnalt son not}") << DroppedContent(Dropped::Footnotes);
    QTest::newRow("header") << QByteArray("{\\header\\pard Ba\\'fel\\'fdk}a")
                            << DroppedContent(Dropped::HeadersFooters);
    QTest::newRow("first-page footer")
        << QByteArray("{\\footerf\\pard 1}a") << DroppedContent(Dropped::HeadersFooters);
    QTest::newRow("comment") << QByteArray("a{\\*\\atnid X}{\\*\\annotation\\pard not}")
                             << DroppedContent(Dropped::Comments);
    QTest::newRow("shape") << QByteArray("{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 1}}}"
                                         "{\\shprslt kutu}}")
                           << DroppedContent(Dropped::Shapes);
    QTest::newRow("drawing object")
        << QByteArray("a{\\*\\do\\dobxcolumn\\dprect}") << DroppedContent(Dropped::Shapes);
    QTest::newRow("page field") << QByteArray("{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}")
                                << DroppedContent(Dropped::Fields);
    QTest::newRow("field without result")
        << QByteArray("a{\\field{\\*\\fldinst DATE}}") << DroppedContent(Dropped::Fields);
    // Links are kept, so a hyperlink field reports nothing.
    QTest::newRow("hyperlink") << QByteArray("{\\field{\\*\\fldinst{HYPERLINK \"http://a.b\"}}"
                                             "{\\fldrslt{\\ul bağ}}}")
                               << none;
    QTest::newRow("object with text")
        << object("{\\result metin}") << DroppedContent(Dropped::Objects);
    QTest::newRow("object with a picture") << object("{\\result " + kWmf + "}") << none;
    QTest::newRow("Word picture") << "{\\*\\shppict" + kEmf + "}{\\nonshppict" + kWmf + "}" << none;
    // A \* destination the reader does not know is skipped whole, so the footnote and header
    // inside it are never seen.
    QTest::newRow("inside an unknown destination")
        << QByteArray("{\\*\\bilinmeyen{\\footnote a}{\\header b}}a") << none;
    // Content inside hidden text reports nothing.
    QTest::newRow("hidden") << QByteArray("{\\v gizli {\\footnote a}}a") << none;
    QTest::newRow("groups nested too deep")
        << QByteArray(1200, '{') + "derin" + QByteArray(1200, '}')
        << DroppedContent(Dropped::DeepGroups);
    QTest::newRow("several")
        << QByteArray("{\\header a}{\\footer b}{\\footnote c}{\\field{\\*\\fldinst TOC}}")
        << DroppedContent(Dropped::HeadersFooters | Dropped::Footnotes | Dropped::Fields);
}

// The report on the data and on the document read from it agree.
void RtfKeptContentTest::droppedContentReported() {
    QFETCH(QByteArray, body);
    QFETCH(DroppedContent, dropped);
    const QByteArray data = rtf(body);
    QCOMPARE(droppedContent(data), dropped);
    QTextDocument document;
    QVERIFY(readDocument(data, document));
    QCOMPARE(droppedContent(document), dropped);
    // The viewer's text, pictures left out, must match the plain-text reader for the same bytes.
    QCOMPARE(viewerText(data), plainText(data));
    // Reading plain text into the same document clears the report, so it tracks the last read
    // rather than adding up.
    QVERIFY(readDocument("Madde 1\r\n", document));
    QCOMPARE(droppedContent(document), DroppedContent());
}

// QTEST_MAIN supplies main, and the moc include is needed because the QObject class is declared in
// this source file.
QTEST_MAIN(RtfKeptContentTest)
#include "test_rtf_kept_content.moc"
