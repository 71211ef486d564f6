/*
 * Compares two flattened documents and reports their differences as readable lines, at most
 * twelve. Both documents first lose their trailing empty body paragraphs and one leading empty
 * paragraph before a table. Paragraphs are then paired by index, and inside a paragraph whose text
 * matches, characters are paired by index as well. Every check goes through DifferenceList, which
 * writes a line only for a failed check while fewer than twelve lines are recorded, so later
 * failures are dropped. The Comparison flags turn off the margin, background and picture checks.
 */
#include "rtf/flat_document.h"

#include <QTextStream>
#include <cmath>

namespace pelvano::rtf::test {

namespace {

// Once this many lines are recorded, checking goes on but the list no longer grows.
constexpr int reportedDifferences = 12;

bool isEmptyBodyParagraph(const FlatParagraph& paragraph) {
    return paragraph.cell.isEmpty() && paragraph.text.isEmpty();
}

// A QTextDocument always has a block before a table, so one that starts with a table starts
// with an empty paragraph that other models do not have.
FlatDocument withoutBoundaryEmptyParagraphs(FlatDocument document) {
    while (!document.isEmpty() && isEmptyBodyParagraph(document.back()))
        document.removeLast();
    // Only the first paragraph is dropped, and only when it is empty and the next one stands in a
    // table cell; for example [empty, t0r0c0/ "A"] becomes [t0r0c0/ "A"].
    if (document.size() >= 2 && isEmptyBodyParagraph(document[0]) && !document[1].cell.isEmpty())
        document.removeFirst();
    return document;
}

QString colorName(const QColor& color) {
    return color.isValid() ? color.name() : QStringLiteral("none");
}

// An invalid colour means automatic and compares equal to black, while colorName still prints
// "none" so the report shows which side was automatic.
QColor textColor(const QColor& color) {
    return color.isValid() ? color : QColor(Qt::black);
}

class DifferenceList {
public:
    // T must be printable through QTextStream; values are formatted only for a failed check that
    // still fits in the list.
    template <typename T>
    void check(bool same, const QString& where, const char* field, const T& expected,
               const T& actual) {
        if (same || list.size() >= reportedDifferences)
            return;
        QString line;
        QTextStream(&line) << where << ": " << field << " expected " << expected << ", got "
                           << actual;
        list.append(line);
    }

    QStringList list;
};

// The label holds the index, the cell path and up to 24 characters of text, for example paragraph
// 3 t0r1c0/«Toplam».
QString place(int index, const FlatParagraph& paragraph) {
    return QStringLiteral("paragraph %1 %2«%3»")
        .arg(index)
        .arg(paragraph.cell, paragraph.text.left(24));
}

void comparePicture(DifferenceList& out, const QString& where, const FlatCharacter& e,
                    const FlatCharacter& a) {
    // Width and height share one verdict within two twips, so a picture that is off in one measure
    // reports both measures.
    const bool same = std::abs(e.imageTwips.width() - a.imageTwips.width()) <= 2 &&
                      std::abs(e.imageTwips.height() - a.imageTwips.height()) <= 2;
    out.check(same, where, "picture width", e.imageTwips.width(), a.imageTwips.width());
    out.check(same, where, "picture height", e.imageTwips.height(), a.imageTwips.height());
}

// A picture has a size but no character properties.
void compareCharacter(DifferenceList& out, const QString& where, const FlatCharacter& e,
                      const FlatCharacter& a, const Comparison& comparison) {
    // An object replacement character stands for a picture, so every font check is skipped for it.
    if (e.character == QChar::ObjectReplacementCharacter) {
        if (comparison.images)
            comparePicture(out, where, e, a);
        return;
    }
    out.check(e.bold == a.bold, where, "bold", e.bold, a.bold);
    out.check(e.italic == a.italic, where, "italic", e.italic, a.italic);
    out.check(e.underline == a.underline, where, "underline", e.underline, a.underline);
    out.check(e.strike == a.strike, where, "strike", e.strike, a.strike);
    out.check(textColor(e.color) == textColor(a.color), where, "colour", colorName(e.color),
              colorName(a.color));
    if (comparison.backgrounds)
        out.check(e.background == a.background, where, "background", colorName(e.background),
                  colorName(a.background));
    // Point sizes agree within a quarter point: 10.0 and 10.2 match, but 10.0 and 10.5 do not.
    out.check(std::abs(e.points - a.points) <= 0.25, where, "size", e.points, a.points);
    out.check(e.family == a.family, where, "font", e.family, a.family);
    out.check(e.position == a.position, where, "position", e.position, a.position);
    out.check(e.link == a.link, where, "link", e.link, a.link);
}

void compareMeasure(DifferenceList& out, const QString& where, const char* field, int e, int a) {
    out.check(std::abs(e - a) <= 2, where, field, e, a);
}

void compareParagraph(DifferenceList& out, const QString& where, const FlatParagraph& e,
                      const FlatParagraph& a, const Comparison& comparison) {
    out.check(e.cell == a.cell, where, "cell", e.cell, a.cell);
    out.check(e.text == a.text, where, "text", e.text, a.text);
    out.check(e.alignment == a.alignment, where, "alignment", int(e.alignment), int(a.alignment));
    out.check(e.list == a.list, where, "list", int(e.list), int(a.list));
    // Indents and spacing are compared only for paragraphs outside a list, each within two twips.
    if (comparison.margins && e.list == ListKind::None) {
        compareMeasure(out, where, "left indent", e.leftTwips, a.leftTwips);
        compareMeasure(out, where, "right indent", e.rightTwips, a.rightTwips);
        compareMeasure(out, where, "first-line indent", e.firstLineTwips, a.firstLineTwips);
        compareMeasure(out, where, "space before", e.beforeTwips, a.beforeTwips);
        compareMeasure(out, where, "space after", e.afterTwips, a.afterTwips);
    }
    // Characters are compared only when the texts match, so index i names the same character on
    // both sides; a text difference has already been reported.
    if (e.text != a.text)
        return;
    for (qsizetype i = 0; i < e.characters.size() && i < a.characters.size(); ++i) {
        const QChar character = e.characters[i].character;
        // The formatting of line separators and tabs is not checked.
        if (character == QChar::LineSeparator || character == u'\t')
            continue;
        compareCharacter(out,
                         QStringLiteral("%1 character %2 '%3'").arg(where).arg(i).arg(character),
                         e.characters[i], a.characters[i], comparison);
    }
}

} // namespace

QStringList differences(const FlatDocument& expectedDocument, const FlatDocument& actualDocument,
                        const Comparison& comparison) {
    // Both sides are trimmed the same way, so the paragraph count leaves the boundary empty
    // paragraphs out.
    const FlatDocument expected = withoutBoundaryEmptyParagraphs(expectedDocument);
    const FlatDocument actual = withoutBoundaryEmptyParagraphs(actualDocument);
    DifferenceList out;
    out.check(expected.size() == actual.size(), QStringLiteral("document"), "paragraphs",
              expected.size(), actual.size());
    // Paragraphs past the shorter document are reported only through the count.
    for (qsizetype i = 0; i < expected.size() && i < actual.size(); ++i)
        compareParagraph(out, place(int(i), expected[i]), expected[i], actual[i], comparison);
    return out.list;
}

} // namespace pelvano::rtf::test
