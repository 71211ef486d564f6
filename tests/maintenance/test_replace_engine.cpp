/*
 * Tests the replace engine on whole RTF entries, on plain strings and on QTextDocuments. Entries
 * are built by wrapping an RTF body in a fixed header. They are edited with editEntry, compared
 * with the dry-run countEdits, then read back as plain text through the rtf helpers. Formats are
 * read one character at a time through a cursor. Separate cases check the format a replacement
 * takes, objects and links beside matches, and the reformat option.
 */
#include "maintenance/core/entry_edit.h"
#include "maintenance/core/replace_engine.h"
#include "rtf/rtf_document.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace pelvano;
using namespace pelvano::maintenance;

namespace {

// The header sets code page 1254 for \' escapes, font 0 at \fs20 (half-points, so 10 pt) and a
// colour table whose entry 1 is pure red, which \cf1 in a body selects.
QByteArray richText(const QByteArray& body) {
    return QByteArrayLiteral(
               "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset162 "
               "Arial;}{\\f1\\froman\\fcharset162 Times New Roman;}}"
               "{\\colortbl ;\\red255\\green0\\blue0;}\\f0\\fs20 ") +
           body + QByteArrayLiteral("\\par}");
}

// QTextCursor::charFormat gives the format of the character before the cursor, so the cursor goes
// one past position to read the character at position; the const_cast only satisfies the
// constructor, and nothing is changed.
QTextCharFormat formatAt(const QTextDocument& document, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Builds a request of pairs alone, leaving its optional member empty.
EditRequest pairs(const QList<ReplacePair>& list) {
    return EditRequest{list, std::nullopt};
}

} // namespace

class ReplaceEngineTest final : public QObject {
    Q_OBJECT

private slots:
    void replacesAsTheViewerShows_data();
    void replacesAsTheViewerShows();
    void findsEveryMatchInLongText_data();
    void findsEveryMatchInLongText();
    void replacementTakesTheFormatOfTheMatchStart();
    void picturesAndLinksBesideMatchesStay();
    void reformatSetsFontSizeAndBlackKeepingEmphasis();
};

void ReplaceEngineTest::replacesAsTheViewerShows_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<ReplacePair>>("pairs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint64>>("counts");

    // Matching resumes after the inserted text: "aaaa" gives two "aa" matches, not three
    // overlapping ones, and "a" to "aaa" counts 1 because replacement text is not searched again.
    QTest::newRow("resumes after each replacement")
        << QByteArray("aaaa") << QList<ReplacePair>{{"aa", "b"}} << "bb" << QList<qint64>{2};
    QTest::newRow("replacement holding the find text ends")
        << QByteArray("a") << QList<ReplacePair>{{"a", "aaa"}} << "aaa" << QList<qint64>{1};
    QTest::newRow("case-sensitive")
        << QByteArray("KDV kdv Kdv") << QList<ReplacePair>{{"KDV", "ÖTV"}} << "ÖTV kdv Kdv"
        << QList<qint64>{1};
    QTest::newRow("inside a longer word")
        << QByteArray("Kanunu") << QList<ReplacePair>{{"Kanun", "Yasa"}} << "Yasau"
        << QList<qint64>{1};
    QTest::newRow("Turkish i-forms are different letters")
        << QByteArray("\\'dd\\'fdi I") << QList<ReplacePair>{{"ı", "x"}} << "İxi I"
        << QList<qint64>{1};
    QTest::newRow("across bold and plain runs")
        << QByteArray("Kan{\\b un} say\\'fdl\\'fd") << QList<ReplacePair>{{"Kanun", "Yasa"}}
        << "Yasa sayılı" << QList<qint64>{1};
    QTest::newRow("code-page escapes and Unicode escapes")
        << QByteArray("\\'dd\\'fe ve \\u304?\\u351?") << QList<ReplacePair>{{"İş", "Görev"}}
        << "Görev ve Görev" << QList<qint64>{2};
    QTest::newRow("empty find text")
        << QByteArray("metin") << QList<ReplacePair>{{"", "x"}} << "metin" << QList<qint64>{0};
    // Each pair runs on the previous pair's output: a→b makes "bb bb", then bb→c matches twice and
    // x→y finds none, so the counts are 2, 2, 0.
    QTest::newRow("pairs in order, each on the result of the one before")
        << QByteArray("ab ab") << QList<ReplacePair>{{"a", "b"}, {"bb", "c"}, {"x", "y"}} << "c c"
        << QList<qint64>{2, 2, 0};
    // Matches in the first paragraph, in both table cells and after the table all count, 4 in
    // total; the cells read back as separate lines.
    QTest::newRow("table cells")
        << QByteArray("KDV\\par\\trowd\\cellx2000\\cellx4000 a KDV\\cell KDV\\cell\\row son KDV")
        << QList<ReplacePair>{{"KDV", "ÖTV"}} << "ÖTV\na ÖTV\n\nÖTV\n\nson ÖTV" << QList<qint64>{4};
    // A line break in the replacement splits a paragraph, yet the paragraph after it is still
    // searched, so both x are replaced.
    QTest::newRow("a replacement with a line break adds a paragraph, the next is still edited")
        << QByteArray("x y\\par x") << QList<ReplacePair>{{"x", "p\nq"}} << "p\nq y\np\nq"
        << QList<qint64>{2};
    QTest::newRow("per paragraph")
        << QByteArray("bir\\par iki bir") << QList<ReplacePair>{{"bir", "1"}} << "1\niki 1"
        << QList<qint64>{2};
}

// The dry run's counts from plain text equal the edit's, and the edited RTF reads back with
// the text expected.
void ReplaceEngineTest::replacesAsTheViewerShows() {
    QFETCH(QByteArray, body);
    QFETCH(QList<ReplacePair>, pairs);
    QFETCH(QString, text);
    QFETCH(QList<qint64>, counts);

    // The same entry feeds the dry run and the edit; trimmed drops any break the closing \par may
    // add to the plain text.
    const QByteArray entry = richText(body);
    const EntryCounts dry = countEdits(entry, ::pairs(pairs));
    const auto edited = editEntry(entry, ::pairs(pairs));
    QVERIFY(edited);
    QCOMPARE(edited->counts.perPair, counts);
    QCOMPARE(dry.perPair, counts);
    QCOMPARE(dry.changes, edited->counts.changes);
    QCOMPARE(rtf::plainText(edited->data).trimmed(), text);
}

// Long paragraphs put matches at every offset of the search's eight-character steps, and at
// the very end; the counts and text are those of a character-by-character search.
void ReplaceEngineTest::findsEveryMatchInLongText_data() {
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("filler");
    for (const char* find : {"ş", "ab", "ıİa", "vergiler"}) {
        for (const char* filler : {"", "x", "a b c d e", "bbbbbbbbbbbbbbbbbbb"})
            QTest::addRow("%s with \"%s\"", find, filler)
                << QString::fromUtf8(find) << QString::fromUtf8(filler);
    }
}

void ReplaceEngineTest::findsEveryMatchInLongText() {
    QFETCH(QString, find);
    QFETCH(QString, filler);
    // Each of 40 rounds puts a filler prefix of i % (size + 1) characters before find: with "x"
    // that alternates 0 and 1, and with the nine-character filler it cycles 0..9, so matches fall
    // at shifting offsets. The tail adds the filler and all of find but its last character, a near
    // match that must not count.
    QString text;
    for (int i = 0; i < 40; ++i)
        text += filler.left(i % (filler.size() + 1)) + find;
    text += filler + find.left(find.size() - 1);
    QString expected;
    qint64 expectedCount = 0;
    // The expected result comes from a plain left-to-right scan that writes # for a match and
    // skips past it, so matches never overlap.
    for (qsizetype at = 0; at < text.size();) {
        if (QStringView(text).mid(at).startsWith(find)) {
            expected += u'#';
            at += find.size();
            ++expectedCount;
        } else {
            expected += text[at++];
        }
    }
    QString edited = text;
    // replaceInText edits the string in place and returns its count; replaceInDocument returns one
    // count per pair.
    QCOMPARE(replaceInText(edited, {find, QStringLiteral("#")}), expectedCount);
    QCOMPARE(edited, expected);
    QTextDocument document;
    document.setPlainText(text);
    QCOMPARE(replaceInDocument(document, {{find, QStringLiteral("#")}}),
             QList<qint64>{expectedCount});
    QCOMPARE(document.toPlainText(), expected);
}

void ReplaceEngineTest::replacementTakesTheFormatOfTheMatchStart() {
    QTextDocument document;
    // "Kanun" begins in bold "Ka"; "kanun" begins in red "kan" and ends in italic "un". Matching
    // is case-sensitive, so each pair matches once.
    QVERIFY(rtf::readDocument(richText("x {\\b Ka}nun {\\cf1 kan}{\\i un}"), document));
    QCOMPARE(replaceInDocument(document, {{"Kanun", "Yasa"}, {"kanun", "yasa"}}),
             (QList<qint64>{1, 1}));

    // Writing to RTF and reading back checks that the formats survive the round trip.
    QTextDocument readBack;
    QVERIFY(rtf::readDocument(rtf::writeDocument(document), readBack));
    QCOMPARE(readBack.toPlainText(), QStringLiteral("x Yasa yasa"));
    // "Yasa" sits at 2..5 and is bold throughout, taken from its first character; "yasa" at 7..10
    // is red but not italic, though its match ended in italic; the space at 1 keeps its plain
    // format.
    for (int i = 2; i < 6; ++i)
        QVERIFY(formatAt(readBack, i).fontWeight() == QFont::Bold);
    for (int i = 7; i < 11; ++i) {
        QCOMPARE(formatAt(readBack, i).foreground().color(), QColor(255, 0, 0));
        QVERIFY(!formatAt(readBack, i).fontItalic());
    }
    QVERIFY(formatAt(readBack, 1).fontWeight() != QFont::Bold);
}

// A changed paragraph is rewritten from its first to its last change: what lies between the
// matches comes back with the format it had.
void ReplaceEngineTest::picturesAndLinksBesideMatchesStay() {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("KDV "));
    QTextImageFormat picture;
    picture.setName(QStringLiteral("resim"));
    picture.setWidth(12);
    cursor.insertImage(picture);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://ornek.gov.tr/"));
    cursor.insertText(QStringLiteral(" bağlantı"), link);
    // The empty format keeps the last " KDV" out of the link.
    cursor.insertText(QStringLiteral(" KDV"), QTextCharFormat());
    QCOMPARE(replaceInDocument(document, {{"KDV", "Katma Değer Vergisi"}}), QList<qint64>{2});
    QCOMPARE(document.toPlainText(),
             QStringLiteral("Katma Değer Vergisi \uFFFC bağlantı Katma Değer Vergisi"));
    // "Katma Değer Vergisi" is 19 characters, so the first copy fills 0..18, the space is 19 and
    // the picture 20; " bağlantı" spans 21..29, with the linked letter at 23, and the second copy
    // begins at 31 without the link.
    const QTextCharFormat image = formatAt(document, 20);
    QVERIFY(image.isImageFormat());
    QCOMPARE(image.toImageFormat().name(), QStringLiteral("resim"));
    QCOMPARE(image.toImageFormat().width(), 12.0);
    QCOMPARE(formatAt(document, 23).anchorHref(), QStringLiteral("https://ornek.gov.tr/"));
    QVERIFY(!formatAt(document, 31).isAnchor());
}

void ReplaceEngineTest::reformatSetsFontSizeAndBlackKeepingEmphasis() {
    // The first word uses font 1, \fs40 (20 pt), colour 1 and bold; the second word is italic
    // only.
    const QByteArray entry = richText("{\\f1\\fs40\\cf1\\b kal\\'fdn} {\\i ince}");
    EditRequest request;
    request.reformat = ReformatValues{QStringLiteral("Tahoma"), 11};
    const auto edited = editEntry(entry, request);
    QVERIFY(edited);
    QVERIFY(edited->counts.changes);
    // A reformat-only request counts as a change in both the edit and the dry run.
    QVERIFY(countEdits(entry, request).changes);

    QTextDocument document;
    QVERIFY(rtf::readDocument(edited->data, document));
    QCOMPARE(document.toPlainText(), QStringLiteral("kalın ince"));
    // All ten characters of "kalın ince" take the new family, 11 pt and black, while bold and
    // italic stay where they were.
    for (int i = 0; i < 10; ++i) {
        const QTextCharFormat format = formatAt(document, i);
        QCOMPARE(format.fontFamilies().toStringList().value(0), QStringLiteral("Tahoma"));
        QCOMPARE(format.fontPointSize(), 11.0);
        QCOMPARE(format.foreground().color(), QColor(Qt::black));
    }
    QVERIFY(formatAt(document, 0).fontWeight() == QFont::Bold);
    QVERIFY(formatAt(document, 6).fontItalic());
    QVERIFY(formatAt(document, 6).fontWeight() != QFont::Bold);
}

QTEST_MAIN(ReplaceEngineTest)
#include "test_replace_engine.moc"
