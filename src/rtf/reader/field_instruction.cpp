/*
 * Finds the target of a HYPERLINK field instruction. The instruction is split into words at
 * whitespace, a double-quoted argument stays one word, and then the target and any \l bookmark are
 * picked out.
 */
#include "field_instruction.h"

#include <QStringList>

namespace pelvano::rtf {
namespace {

// Splits an instruction into words; a quoted argument is one word without its quotes.
QStringList instructionWords(QStringView instruction) {
    QStringList words;
    qsizetype i = 0;
    while (i < instruction.size()) {
        if (instruction.at(i).isSpace()) {
            ++i;
            continue;
        }
        // A quote with no closing quote takes the rest of the instruction. After a quoted word, i
        // steps past the closing quote.
        const bool quoted = instruction.at(i) == u'"';
        const qsizetype start = quoted ? i + 1 : i;
        qsizetype end = start;
        while (end < instruction.size() &&
               (quoted ? instruction.at(end) != u'"' : !instruction.at(end).isSpace()))
            ++end;
        words.append(instruction.mid(start, end - start).toString());
        i = end + (quoted ? 1 : 0);
    }
    return words;
}

} // namespace

QString hyperlinkTarget(QStringView instruction) {
    const QStringList words = instructionWords(instruction);
    if (words.isEmpty() || words.first().compare(u"HYPERLINK", Qt::CaseInsensitive) != 0)
        return {};
    QString target;
    QString bookmark;
    // A two-character switch is skipped, and so is its argument when the switch is \l, \o or \t.
    // The argument of \l becomes the bookmark. Only the first other word is the target. Example:
    // HYPERLINK "a" \l "top" gives "a#top"; HYPERLINK \l "top" gives "#top".
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& word = words.at(i);
        if (word.startsWith(u'\\') && word.size() == 2) {
            if (word.at(1) == u'l' && i + 1 < words.size())
                bookmark = words.at(i + 1);
            if (word.at(1) == u'l' || word.at(1) == u'o' || word.at(1) == u't')
                ++i;
        } else if (target.isEmpty()) {
            target = word;
        }
    }
    if (!bookmark.isEmpty())
        target += u'#' + bookmark;
    return target;
}

} // namespace pelvano::rtf
