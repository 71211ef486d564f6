/*
 * Checks that writing a document to RTF and reading it back loses nothing. Each fixture document
 * from writer_fixtures, plus two built here, is written, read into a fresh document and compared
 * format by format through flatten and differences. Each is also written, read and written again,
 * and the second write must produce identical bytes. A separate case follows the picture's pixels
 * through the image resource the read document holds.
 */
#include "rtf/flat_document.h"
#include "rtf/rtf_document.h"
#include "rtf/writer_fixtures.h"

#include <QImage>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QUrl>
#include <functional>

using namespace pelvano::rtf;
using namespace pelvano::rtf::test;

using MakeDocument = std::function<std::unique_ptr<QTextDocument>()>;
// Registers the factory type with Qt's meta-type system so QTest data columns can carry it.
Q_DECLARE_METATYPE(MakeDocument)

namespace {

// Every character code page 1254 has, then characters it lacks, astral ones included.
std::unique_ptr<QTextDocument> everyCharacterDocument() {
    // Bytes 0x20 to 0xff cover the printable range of the code page, so the first paragraph
    // exercises the writer's code-page path character by character.
    QByteArray bytes;
    for (int byte = 0x20; byte <= 0xff; ++byte)
        bytes += char(byte);
    const QString text = QStringDecoder("windows-1254").decode(bytes);
    auto document = newDocument();
    QTextCursor cursor(document.get());
    cursor.insertText(text);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Ω ЖЩ 中文 ﬁ 😀𝄞 \uFFFD"));
    return document;
}

// Four blocks: an empty one, one with text, then two more empty ones, so empty paragraphs at both
// the start and the end must survive.
std::unique_ptr<QTextDocument> emptyParagraphsDocument() {
    auto document = newDocument();
    QTextCursor cursor(document.get());
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("arada"));
    cursor.insertBlock();
    cursor.insertBlock();
    return document;
}

// Read into a document with the viewer's default font, as the viewer reads.
QByteArray rewritten(const QByteArray& rtf) {
    const auto document = newDocument();
    readDocument(rtf, *document);
    return writeDocument(*document);
}

// The reader keeps \clvmrg cells as cells of their own; test_rtf_libreoffice checks that
// the written merges are sound.
void expectReaderTableGaps() {
    // Abort ends the merged-cells row at its next check, which must fail. Other rows ignore this.
    // A merged-cells check that passes is reported as an unexpected pass.
    QEXPECT_FAIL("merged cells", "vertically merged cells are read unmerged", Abort);
}

} // namespace

class TestRtfRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void readingBackGivesTheSameDocument_data();
    void readingBackGivesTheSameDocument();
    void rewritingGivesTheSameBytes_data() { readingBackGivesTheSameDocument_data(); }
    void rewritingGivesTheSameBytes();
    void pictureKeepsItsPixels();
};

void TestRtfRoundTrip::readingBackGivesTheSameDocument_data() {
    QTest::addColumn<MakeDocument>("make");
    QTest::newRow("every format") << MakeDocument(everyFormatDocument);
    QTest::newRow("every character") << MakeDocument(everyCharacterDocument);
    QTest::newRow("merged cells") << MakeDocument(mergedCellsDocument);
    QTest::newRow("nested table") << MakeDocument(nestedTableDocument);
    QTest::newRow("picture") << MakeDocument(pictureDocument);
    QTest::newRow("empty paragraphs") << MakeDocument(emptyParagraphsDocument);
    QTest::newRow("empty document") << MakeDocument(newDocument);
}

void TestRtfRoundTrip::readingBackGivesTheSameDocument() {
    QFETCH(MakeDocument, make);
    const auto original = make();
    // The target keeps Qt's default font, unlike rewritten, so fonts and sizes must come from the
    // RTF itself.
    QTextDocument read;
    QVERIFY(readDocument(writeDocument(*original), read));
    expectReaderTableGaps();
    const QStringList found = differences(flatten(*original), flatten(read));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    QCOMPARE(read.toPlainText(), original->toPlainText());
}

void TestRtfRoundTrip::rewritingGivesTheSameBytes() {
    QFETCH(MakeDocument, make);
    const QByteArray rtf = writeDocument(*make());
    expectReaderTableGaps();
    // The written bytes must be a fixed point: reading them and writing again changes nothing.
    QCOMPARE(rewritten(rtf), rtf);
}

void TestRtfRoundTrip::pictureKeepsItsPixels() {
    QTextDocument read;
    QVERIFY(readDocument(writeDocument(*pictureDocument()), read));
    QTextImageFormat picture;
    // Only the first block's fragments are searched, which is where pictureDocument puts the
    // image; the last image fragment found wins.
    for (auto it = read.begin().begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat())
            picture = it.fragment().charFormat().toImageFormat();
    }
    QVERIFY(picture.isValid());
    const QImage image =
        read.resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
    // The 2 × 3 red image from insertImage must come back at its pixel size, not its 20-pixel
    // display width, with corner pixel (1, 2) still red.
    QCOMPARE(image.size(), QSize(2, 3));
    QCOMPARE(image.pixelColor(1, 2), QColor(Qt::red));
}

QTEST_MAIN(TestRtfRoundTrip)
#include "test_rtf_roundtrip.moc"
