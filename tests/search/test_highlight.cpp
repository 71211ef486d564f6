// Marking the search terms in a document: colours and bold-only style, the order and overlap
// of terms, positions past pictures and tables, edits that leave no trace in the undo
// history or the modified flag, and marks that the written document leaves out.
#include "content/codepage/text_folding.h"
#include "rtf/rtf_document.h"
#include "rtf/writer/view_marks.h"
#include "search/scan/highlight.h"
#include "search/scan/search_terms.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <functional>

using namespace pelvano::search;
using namespace Qt::StringLiterals;

using Hits = QList<HighlightHit>;
using Edit = std::function<void(QTextDocument&)>;
// Checks highlightTerms on QTextDocument content: the hits it returns, the bold and coloured
// formats it merges, and what it leaves untouched. Each test builds or reads a document, marks it
// through highlightText, then reads formats and text back by document position with formatAt,
// selected and boldPositions. Each expected hit holds three values: position, length and the
// 1-based number of the term in the search text, as the data rows show. The last test marks and
// then edits one document, edits an unmarked twin the same way, and compares both through the RTF
// writer and removeViewMarks.
Q_DECLARE_METATYPE(HighlightHit)
Q_DECLARE_METATYPE(Edit)

namespace {

// Marks the terms a search cuts from the word box's text.
Hits highlightText(QTextDocument& document, const QString& searchText) {
    return highlightTerms(document, splitSearchTerms(searchText));
}

// Reads the format of the single character at position: a cursor reports the format of the
// character before it, so it is placed one further on. Position must therefore lie below the
// document's last cursor position.
QTextCharFormat formatAt(QTextDocument& document, int position) {
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1); // the format of the character before the cursor
    return cursor.charFormat();
}

// Returns the text a hit spans, from its position up to position plus length, so a wrong position
// or length shows up as wrong text.
QString selected(QTextDocument& document, const HighlightHit& hit) {
    QTextCursor cursor(&document);
    cursor.setPosition(hit.position);
    cursor.setPosition(hit.position + hit.length, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Every position whose character is bold, through all blocks, table cells included.
QList<int> boldPositions(const QTextDocument& document) {
    QList<int> positions;
    // QTextDocument::begin walks every block in document order, and table cells are made of
    // blocks, so cell text is visited where it stands between the text around the table.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            // Only fragments whose weight is exactly bold count; a fragment is a run of one
            // format, so each of its positions is listed.
            if (piece.charFormat().fontWeight() != QFont::Bold)
                continue;
            for (int offset = 0; offset < piece.length(); ++offset)
                positions << piece.position() + offset;
        }
    }
    // Positions come out ascending, so a test can compare them with a list built from hits in
    // document order.
    return positions;
}

// Finds the first occurrence with QTextDocument::find's default flags, which ignore case. A
// missing text stops the whole run through qFatal instead of failing one row.
QTextCursor found(QTextDocument& document, const QString& text) {
    const QTextCursor cursor = document.find(text);
    if (cursor.isNull())
        qFatal("\"%s\" not in the document", qPrintable(text));
    return cursor;
}

// Merges format into the first occurrence of text, as a reader's own edit would, keeping every
// property format does not set.
void mergeIntoFound(QTextDocument& document, const QString& text, const QTextCharFormat& format) {
    found(document, text).mergeCharFormat(format);
}

// One document, read twice by the written-document test: a styled title paragraph and a body with
// italic, underlined, linked and struck runs, so marks land on text that already carries its own
// formats.
const QByteArray kStyledRtf =
    "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fnil\\fcharset162 Arial;}}"
    "{\\colortbl ;\\red128\\green0\\blue0;}"
    "\\pard\\cf1\\b\\fs28 Gelir Vergisi Kanunu\\b0\\cf0\\fs20\\par"
    "\\pard Madde 1 - \\i vergi\\i0  ve \\ul gelir vergisi\\ulnone , "
    "{\\field{\\*\\fldinst{HYPERLINK \"https://gib.gov.tr/\"}}{\\fldrslt{\\ul\\cf1 vergi "
    "dairesi}}} ve \\strike kdv\\strike0 .\\par}";

} // namespace

class HighlightTest final : public QObject {
    Q_OBJECT

private slots:
    void hits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<Hits>("hits");
        QTest::newRow("adjacent occurrences") << "vergivergi"
                                              << "vergi" << Hits{{0, 5, 1}, {5, 5, 1}};
        // A term never overlaps itself: aaaa with aa gives hits at 0 and 2, not 0, 1 and 2.
        QTest::newRow("no overlap within a term") << "aaaa"
                                                  << "aa" << Hits{{0, 2, 1}, {2, 2, 1}};
        // After a mismatch the search keeps what still matches: in aaab at 6, the leading a is
        // dropped and aab is found at 7; abcabd is found at 14 after abcab first matched at 11 and
        // failed on c.
        QTest::newRow("partial matches fall back")
            << "aabaabaaab abcabcabd"
            << "aab+abcabd" << Hits{{0, 3, 1}, {3, 3, 1}, {7, 3, 1}, {14, 6, 2}};
        // Dotted and dotless i in either case all match the one term.
        QTest::newRow("four i-forms")
            << "VERGİ vergi VERGI vergı"
            << "Vergi" << Hits{{0, 5, 1}, {6, 5, 1}, {12, 5, 1}, {18, 5, 1}};
        // Hits of all terms are merged in document order, while each hit keeps the number its term
        // has in the search text, so KDV is term 2.
        QTest::newRow("document order across terms")
            << "kdv vergi kdv"
            << "vergi+KDV" << Hits{{0, 3, 2}, {4, 5, 1}, {10, 3, 2}};
        // Different terms may overlap: vergi covers 0 to 4 and giler covers 3 to 7.
        QTest::newRow("overlap listed by position then term")
            << "vergiler"
            << "vergi+giler" << Hits{{0, 5, 1}, {3, 5, 2}};
        QTest::newRow("same range, both terms") << "gelir"
                                                << "gelir+GELİR" << Hits{{0, 5, 1}, {0, 5, 2}};
        // The empty middle term finds nothing but keeps its number, so c is term 3, found at
        // position 4.
        QTest::newRow("empty term marks nothing") << "a b c"
                                                  << "a++c" << Hits{{0, 1, 1}, {4, 1, 3}};
        QTest::newRow("empty search text") << "vergi"
                                           << "" << Hits{};
        // A search of only a plus sign has no terms, so the plus in the text is not matched.
        QTest::newRow("only plus signs") << "a+b"
                                         << "+" << Hits{};
        // Splitting stops after four plus signs, so x+y stays one fifth term and matches the whole
        // text.
        QTest::newRow("fifth term keeps its plus") << "x+y"
                                                   << "a+b+c+d+x+y" << Hits{{0, 3, 5}};
        // The newline becomes a block separator that takes one position, so the second hit starts
        // at 6.
        QTest::newRow("across paragraphs") << "vergi\nvergi"
                                           << "vergi" << Hits{{0, 5, 1}, {6, 5, 1}};
        QTest::newRow("term longer than the text") << "kdv"
                                                   << "kdvkdv" << Hits{};
    }

    void hits() {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(Hits, hits);
        QTextDocument document(text);
        QCOMPARE(highlightText(document, search), hits);
    }

    // Each term number gets its own colour and overlapping marks take the later term's: position 5
    // lies in iki (term 2) and in ki (term 5) and shows term 5's colour. The space at 3 and beş at
    // 16 match no term, so they get no colour and no weight.
    void colourPerTermAndLaterTermWins() {
        QTextDocument document(u"bir iki üç dört beş"_s);
        highlightText(document, u"bir+iki+üç+dört+ki"_s);
        const QList<std::pair<int, QColor>> expected = {{0, QColor(255, 0, 0)},
                                                        {4, QColor(0, 0, 255)},
                                                        {5, QColor(0, 128, 128)},
                                                        {8, QColor(0, 128, 0)},
                                                        {11, QColor(128, 0, 128)}};
        for (const auto& [position, colour] : expected) {
            const QTextCharFormat format = formatAt(document, position);
            QCOMPARE(format.foreground().color(), colour);
            QCOMPARE(format.fontWeight(), int(QFont::Bold));
        }
        QVERIFY(!formatAt(document, 3).hasProperty(QTextFormat::ForegroundBrush));
        QVERIFY(!formatAt(document, 16).hasProperty(QTextFormat::FontWeight));
    }

    // A mark makes its span bold and turns off italic, underline and strike-out there, while
    // family and size stay; position 2 lies inside vergi, position 8 inside dairesi, which keeps
    // all its styles.
    void boldOnlyKeepsFamilyAndSize() {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat styled;
        styled.setFontFamilies({u"DejaVu Serif"_s});
        styled.setFontPointSize(17);
        styled.setFontItalic(true);
        styled.setFontUnderline(true);
        styled.setFontStrikeOut(true);
        cursor.insertText(u"vergi dairesi"_s, styled);
        highlightText(document, u"vergi"_s);

        const QTextCharFormat marked = formatAt(document, 2);
        QCOMPARE(marked.fontWeight(), int(QFont::Bold));
        QVERIFY(!marked.fontItalic());
        QVERIFY(!marked.fontUnderline());
        QVERIFY(!marked.fontStrikeOut());
        QCOMPARE(marked.fontPointSize(), 17.0);
        QCOMPARE(marked.fontFamilies().toStringList(), QStringList{u"DejaVu Serif"_s});
        const QTextCharFormat beside = formatAt(document, 8);
        QVERIFY(beside.fontItalic() && beside.fontUnderline() && beside.fontStrikeOut());
        QVERIFY(beside.fontWeight() != QFont::Bold);
    }

    // A picture and each table boundary take document positions, so hits after them must still
    // land on the right text: vergi after the picture, VERGİ in a cell, vergi after a picture
    // inside a cell, and vergi after the table.
    void positionsPastPicturesAndTables() {
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(u"önce "_s);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        cursor.insertImage(picture, u"resim"_s);
        cursor.insertText(u"vergi"_s);
        QTextTable* table = cursor.insertTable(2, 2);
        table->cellAt(0, 1).firstCursorPosition().insertText(u"VERGİ"_s);
        // The picture goes in first and the text is appended at the cell's last position, so that
        // hit follows an object character inside the cell.
        table->cellAt(1, 0).firstCursorPosition().insertImage(u"resim"_s);
        table->cellAt(1, 0).lastCursorPosition().insertText(u" vergi"_s);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(u"son vergi"_s);

        const Hits hits = highlightText(document, u"vergi"_s);
        QCOMPARE(hits.size(), 4);
        QList<int> expected;
        for (const HighlightHit& hit : hits) {
            // Each hit's span, folded, must read vergi, which shows the positions are not shifted
            // by picture or table characters.
            QCOMPARE(pelvano::content::foldText(selected(document, hit)), u"vergi"_s);
            for (int position = hit.position; position < hit.position + hit.length; ++position)
                expected << position;
        }
        // Bold must cover exactly the hit spans and nothing more, such as the picture characters
        // between them.
        QCOMPARE(boldPositions(document), expected);
    }

    void leavesNoUndoStepNorModifiedMark_data() {
        QTest::addColumn<bool>("modified");
        QTest::newRow("unmodified document") << false;
        QTest::newRow("modified document") << true;
    }

    // Marking must neither add an undo step nor change the modified flag, whichever value it had.
    // The typed x at the end shows undo still records, so the check is not passing merely because
    // undo was turned off.
    void leavesNoUndoStepNorModifiedMark() {
        QFETCH(bool, modified);
        QTextDocument document(u"vergi ve kdv"_s);
        document.setModified(modified);
        document.documentLayout(); // contents changes are signalled only to a layout
        QSignalSpy changes(&document, &QTextDocument::contentsChange);

        QCOMPARE(highlightText(document, u"vergi+kdv"_s).size(), 2);
        // Two hits of two terms still arrive as one contents change.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(document.isModified(), modified);
        QVERIFY(document.isUndoRedoEnabled());
        QVERIFY(!document.isUndoAvailable());
        QTextCursor(&document).insertText(u"x"_s);
        QVERIFY(document.isUndoAvailable());
    }

    void manyHitsAndLongTerms() {
        // A two-letter text repeated 100,000 times gives one hit per letter, 200,000 in all.
        QTextDocument document(u"ab"_s.repeated(100'000));
        QCOMPARE(highlightText(document, u"a+b"_s).size(), 200'000);

        QTextDocument runs(u"a"_s.repeated(200'000));
        // This long term has a b that never occurs in the run, so it must find nothing; the
        // 10,000-a term then finds 200,000 / 10,000 = 20 hits that do not overlap.
        QCOMPARE(highlightText(runs, u"a"_s.repeated(5'000) + u'b' + u"a"_s.repeated(4'999)).size(),
                 0);
        QCOMPARE(highlightText(runs, u"a"_s.repeated(10'000)).size(), 20);
    }

    // Marking then editing stores what the same edits store without marking: the marks are
    // left out, the reader's edits are kept (text typed into a marked word takes the word's
    // own format, a property the reader set on it stays).
    void writtenDocumentLeavesMarksOut_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<Edit>("edit");
        // Rows with no edit check that marks alone never reach the written RTF.
        const Edit none = [](QTextDocument&) {};
        QTest::newRow("coloured, italic, underlined, struck and linked text")
            << u"vergi+gelir+kdv"_s << none;
        QTest::newRow("overlapping terms") << u"vergi+gelir vergisi+kanun"_s << none;
        QTest::newRow("typing inside and beside marked words")
            << u"vergi+gelir"_s << Edit([](QTextDocument& document) {
                   QTextCursor inside = found(document, u"Vergisi"_s);
                   // Two characters past the start of the first match lies inside a marked span.
                   inside.setPosition(inside.selectionStart() + 2);
                   inside.insertText(u"xy"_s);
                   QTextCursor after = found(document, u"dairesi"_s);
                   // Collapsing the cursor to the selection end puts the insert right after the
                   // word's last character.
                   after.setPosition(after.selectionEnd());
                   after.insertText(u" müdürlüğü"_s);
               });
        QTest::newRow("the reader's italic, colour and underline on marked words")
            << u"vergi+gelir+kdv"_s << Edit([](QTextDocument& document) {
                   QTextCharFormat italic;
                   italic.setFontItalic(true);
                   mergeIntoFound(document, u"Vergisi"_s, italic);
                   QTextCharFormat green;
                   green.setForeground(QColor(0, 128, 0));
                   mergeIntoFound(document, u"Gelir"_s, green);
                   QTextCharFormat underline;
                   underline.setFontUnderline(true);
                   mergeIntoFound(document, u"kdv"_s, underline);
               });
        QTest::newRow("a marked word deleted") << u"vergi"_s << Edit([](QTextDocument& document) {
            found(document, u"Vergisi "_s).removeSelectedText();
        });
    }

    // Both documents come from the same RTF; the marked one must differ as HTML after marking, so
    // the final comparisons would catch marks that leak. The same edit then runs on both, their
    // written RTF must match, and after removeViewMarks their HTML must match too.
    void writtenDocumentLeavesMarksOut() {
        QFETCH(QString, search);
        QFETCH(Edit, edit);
        QTextDocument unmarked;
        QTextDocument marked;
        QVERIFY(pelvano::rtf::readDocument(kStyledRtf, unmarked));
        QVERIFY(pelvano::rtf::readDocument(kStyledRtf, marked));
        QVERIFY(!highlightText(marked, search).isEmpty());
        QVERIFY(marked.toHtml() != unmarked.toHtml());
        edit(unmarked);
        edit(marked);

        QCOMPARE(pelvano::rtf::writeDocument(marked), pelvano::rtf::writeDocument(unmarked));
        pelvano::rtf::removeViewMarks(marked);
        QCOMPARE(marked.toHtml(), unmarked.toHtml());
    }
};

QTEST_MAIN(HighlightTest)
#include "test_highlight.moc"
