/*
 * Checks the document viewer that shows entries. It covers its starting look and read-only
 * behaviour, the line and column text sent as the caret moves, and how loading plain or RTF entry
 * data resets the caret, scroll position, undo history and modified mark. Address detection and
 * link targets are checked on their own documents, with the anchors helper listing each anchored
 * run as "text -> href". Mouse clicks placed at character centres show that only a click on a link
 * reaches the link opener, and that a drag across a link does not.
 */
#include "reading/viewer/document_viewer.h"
#include "reading/viewer/link_detection.h"
#include "viewer_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace pelvano::reading;
using namespace pelvano::reading::testing;

namespace {

// The hrefs of the document's anchors, in text order, one per run of anchored characters.
QStringList anchors(const QTextDocument& document) {
    // Each fragment is one run of equal formatting, so two adjacent links with different hrefs are
    // listed separately.
    QStringList found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const QTextCharFormat format = run.fragment().charFormat();
            if (format.isAnchor())
                found << run.fragment().text() + QStringLiteral(" -> ") + format.anchorHref();
        }
    }
    return found;
}

QPoint centreOf(DocumentViewer& viewer, int position) {
    QTextCursor cursor(viewer.document());
    cursor.setPosition(position);
    // The cursor rectangle is a thin caret at the position, so 2 pixels to the right lands on the
    // character that follows it.
    return viewer.cursorRect(cursor).center() + QPoint(2, 0);
}

} // namespace

class TestDocumentViewer : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheReadingLook();
    void typesTabIntoTheText();
    void caretPositionText_data();
    void caretPositionText();
    void loadLeavesCaretAtStartAndNothingToUndo();
    void loadShowsPlainTextInTheDefaultFont();
    void detectsAddresses_data();
    void detectsAddresses();
    void linkTargets_data();
    void linkTargets();
    void clickOnLinkOpensIt();
};

void TestDocumentViewer::startsWithTheReadingLook() {
    const auto viewer = makeViewer(true);
    QCOMPARE(viewer->objectName(), QStringLiteral("RichEdit1"));
    QCOMPARE(viewer->backgroundColour(), QColor(241, 234, 253));
    QCOMPARE(viewer->document()->defaultFont().family(), QStringLiteral("Arial"));
    QCOMPARE(viewer->document()->defaultFont().pointSize(), 8);
    const QPalette& colours = viewer->palette();
    // Inactive and active highlight colours match, so a selection looks the same when the viewer
    // loses focus.
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::Highlight),
             colours.color(QPalette::Active, QPalette::Highlight));
    QVERIFY(viewer->isReadOnly());
    // Read-only still keeps a caret that the keyboard moves.
    QVERIFY(viewer->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    // Turning read-only off and on again must not drop keyboard selection.
    viewer->setReadOnly(false);
    viewer->setReadOnly(true);
    QVERIFY(viewer->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));

    viewer->setBackgroundColour(QColor(10, 20, 30));
    QCOMPARE(viewer->backgroundColour(), QColor(10, 20, 30));
}

void TestDocumentViewer::typesTabIntoTheText() {
    const auto viewer = makeViewer(false);
    viewer->setFocus();
    // Tab is typed into the text instead of moving focus to the next widget.
    QTest::keyClick(viewer.get(), Qt::Key_Tab);
    QCOMPARE(viewer->toPlainText(), QStringLiteral("\t"));
}

void TestDocumentViewer::caretPositionText_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    // "ab", "cdef", 1000 empty paragraphs, then a long one.
    QTest::newRow("start") << 0 << QStringLiteral("Satır:   1  Kolon:   1");
    QTest::newRow("end of first line") << 2 << QStringLiteral("Satır:   1  Kolon:   3");
    QTest::newRow("second line") << 5 << QStringLiteral("Satır:   2  Kolon:   3");
    // The long paragraph starts at 3 + 4 + 1001 = 1008, so position 1008 + 1234 gives column 1235.
    // Its line is 2 + 1000 + 1 = 1003. Numbers are right-aligned in four columns.
    QTest::newRow("wide numbers") << 8 + 1000 + 1234 << QStringLiteral("Satır: 1003  Kolon: 1235");
}

void TestDocumentViewer::caretPositionText() {
    QFETCH(int, position);
    QFETCH(QString, expected);
    const auto viewer = makeViewer(false);
    viewer->setPlainText(QStringLiteral("ab\ncdef") + QString(1001, u'\n') + QString(2000, u'x'));
    // The caret is moved elsewhere first, so placing it at the tested position is a change and
    // emits a fresh text.
    placeCaret(*viewer, position == 0 ? 1 : 0);
    QSignalSpy texts(viewer.get(), &DocumentViewer::cursorPositionTextChanged);
    placeCaret(*viewer, position);
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.last().at(0).toString(), expected);
}

void TestDocumentViewer::loadLeavesCaretAtStartAndNothingToUndo() {
    const auto viewer = makeViewer(true);
    QByteArray plainLines;
    QByteArray rtfLines;
    for (int i = 0; i < 300; ++i) {
        const QByteArray line = "satir " + QByteArray::number(i) + " www.ornek.gov.tr";
        plainLines += line + "\r\n";
        rtfLines += line + "\\par\r\n";
    }
    // The first load and the move to the end leave a scrolled view, so the checks after the second
    // load show the reset.
    QVERIFY(viewer->loadEntryData(plainLines));
    const QPointer<QTextDocument> previous = viewer->document();
    viewer->moveCursor(QTextCursor::End);
    QVERIFY(viewer->verticalScrollBar()->value() > 0);
    QSignalSpy marks(viewer.get(), &DocumentViewer::modifiedMarkChanged);
    QSignalSpy positions(viewer.get(), &DocumentViewer::cursorPositionTextChanged);

    QVERIFY(viewer->loadEntryData(
        QByteArrayLiteral("{\\rtf1\\ansi\\ansicpg1254 {\\b Kal\\'fdn} metin\\par ") + rtfLines +
        "}"));

    // Loading replaces the document object, and the earlier document is deleted.
    QVERIFY(previous.isNull());
    QVERIFY(viewer->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QCOMPARE(viewer->textCursor().position(), 0);
    QCOMPARE(viewer->verticalScrollBar()->value(), 0);
    QVERIFY(!viewer->document()->isUndoAvailable());
    QVERIFY(!viewer->document()->isModified());
    QVERIFY(viewer->toPlainText().startsWith(QStringLiteral("Kalın metin")));
    // Every one of the 300 lines carries an address, so links are detected in RTF loads as well.
    QCOMPARE(anchors(*viewer->document()).size(), 300);
    QCOMPARE(positions.last().at(0).toString(), QStringLiteral("Satır:   1  Kolon:   1"));
    // Loading either sends no modified mark or sends an empty one.
    QVERIFY(marks.isEmpty() || marks.last().at(0).toString().isEmpty());

    // Typing afterwards is one step to undo, and marks the document.
    viewer->setReadOnly(false);
    viewer->setFocus();
    QTest::keyClicks(viewer.get(), QStringLiteral("y"));
    // Typing one character sets the modified mark and adds exactly one undo step above the loaded
    // text.
    QCOMPARE(marks.last().at(0).toString(), QStringLiteral("Değiştirildi"));
    viewer->undo();
    QVERIFY(viewer->toPlainText().startsWith(QStringLiteral("Kalın metin")));
    QVERIFY(!viewer->document()->isUndoAvailable());
}

void TestDocumentViewer::loadShowsPlainTextInTheDefaultFont() {
    const auto viewer = makeViewer(true);
    QVERIFY(viewer->loadEntryData(QByteArrayLiteral("Vergi Usul Kanunu \xfd\xf0\r\nMadde 1")));
    // The single-byte text is decoded to the expected Turkish letters, and CR LF becomes one line
    // break.
    QCOMPARE(viewer->toPlainText(), QStringLiteral("Vergi Usul Kanunu ığ\nMadde 1"));
    QCOMPARE(viewer->currentFont().family(), QStringLiteral("Arial"));
    QCOMPARE(viewer->currentFont().pointSize(), 8);
}

void TestDocumentViewer::detectsAddresses_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("none") << QStringLiteral("Vergi Usul Kanunu madde 1") << QStringList{};
    // A trailing full stop is left out of the link.
    QTest::newRow("www, sentence end")
        << QStringLiteral("Ayrıntı için www.gib.gov.tr.")
        << QStringList{QStringLiteral("www.gib.gov.tr -> www.gib.gov.tr")};
    // The brackets and the comma after them stay outside the link, while the query's "?", "=" and
    // "&" stay inside.
    QTest::newRow("https with query, in brackets")
        << QStringLiteral("(https://ornek.com/a?b=1&c=2), sonra")
        << QStringList{
               QStringLiteral("https://ornek.com/a?b=1&c=2 -> https://ornek.com/a?b=1&c=2")};
    QTest::newRow("mail with Turkish text around")
        << QStringLiteral("Başvuru: bilgi@ornek.com.tr adresine")
        << QStringList{QStringLiteral("bilgi@ornek.com.tr -> bilgi@ornek.com.tr")};
    // A user name before "@" inside a web address stays part of one web link and does not become a
    // mail link.
    QTest::newRow("user in a web address is not a mail address")
        << QStringLiteral("ftp yok http://kullanici@ornek.com/dosya")
        << QStringList{QStringLiteral(
               "http://kullanici@ornek.com/dosya -> http://kullanici@ornek.com/dosya")};
    QTest::newRow("two on one line") << QStringLiteral("www.a.com ve b@c.org")
                                     << QStringList{QStringLiteral("www.a.com -> www.a.com"),
                                                    QStringLiteral("b@c.org -> b@c.org")};
    // A letter right before "www" prevents a match.
    QTest::newRow("not inside a word") << QStringLiteral("xwww.a.com") << QStringList{};
}

void TestDocumentViewer::detectsAddresses() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QTextDocument document;
    // The address sits between two other lines, so detection is not tested only at the document's
    // edges.
    document.setPlainText(QStringLiteral("önce\n") + text + QStringLiteral("\nsonra"));
    document.setUndoRedoEnabled(false);
    applyLinkFormats(document);
    QCOMPARE(anchors(document), expected);
}

void TestDocumentViewer::linkTargets_data() {
    QTest::addColumn<QString>("href");
    QTest::addColumn<QUrl>("expected");
    // A bare www address gets http in front of it.
    QTest::newRow("www") << QStringLiteral("www.gib.gov.tr") << QUrl("http://www.gib.gov.tr");
    QTest::newRow("web") << QStringLiteral("https://a.com/b") << QUrl("https://a.com/b");
    // A bare mail address gets the mailto scheme.
    QTest::newRow("mail") << QStringLiteral("bilgi@ornek.com") << QUrl("mailto:bilgi@ornek.com");
    QTest::newRow("mailto") << QStringLiteral("mailto:a@b.com") << QUrl("mailto:a@b.com");
}

void TestDocumentViewer::linkTargets() {
    QFETCH(QString, href);
    QFETCH(QUrl, expected);
    QCOMPARE(linkTarget(href), expected);
}

void TestDocumentViewer::clickOnLinkOpensIt() {
    const auto viewer = makeViewer(true);
    QList<QUrl> opened;
    viewer->setLinkOpener([&opened](const QUrl& url) { opened << url; });
    QVERIFY(viewer->loadEntryData(QByteArrayLiteral("Bkz. www.gib.gov.tr sitesi")));
    const QString text = viewer->toPlainText();
    const int link = static_cast<int>(text.indexOf(QStringLiteral("gib")));
    // Two characters into "sitesi" is plain text away from the link.
    const int plain = static_cast<int>(text.indexOf(QStringLiteral("sitesi"))) + 2;

    QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, centreOf(*viewer, plain));
    QVERIFY(opened.isEmpty());
    QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, centreOf(*viewer, link));
    QCOMPARE(opened, QList<QUrl>{QUrl("http://www.gib.gov.tr")});
    // Clicking a link in the read-only viewer leaves the text unchanged.
    QCOMPARE(viewer->toPlainText(), text);

    // Selecting across the link with the mouse is not a click.
    QTest::mousePress(viewer->viewport(), Qt::LeftButton, {}, centreOf(*viewer, link));
    // The move carries the held left button, so the viewer sees a drag from the link onto plain
    // text.
    QMouseEvent drag(QEvent::MouseMove, centreOf(*viewer, plain),
                     viewer->viewport()->mapToGlobal(centreOf(*viewer, plain)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewer->viewport(), &drag);
    QTest::mouseRelease(viewer->viewport(), Qt::LeftButton, {}, centreOf(*viewer, link + 1));
    // The release after the drag is a selection, so the opener still holds only the earlier click.
    QCOMPARE(opened.size(), 1);
}

QTEST_MAIN(TestDocumentViewer)
#include "test_document_viewer.moc"
