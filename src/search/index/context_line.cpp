/*
 * Finds the earliest occurrence of any folded term in the folded text and cuts the surrounding
 * line from the original text, cut to the width around the hit when the line is longer. The
 * folding maps one UTF-16 unit to one, so offsets found in the folded text index the original
 * text.
 */
#include "context_line.h"

#include "content/codepage/text_folding.h"

namespace pelvano::search::index {
namespace {

bool isLineBreak(QChar unit) {
    return unit == u'\n' || unit == u'\r' || unit == QChar::ParagraphSeparator ||
           unit == QChar::LineSeparator;
}

QString simplified(QStringView piece) {
    QString line;
    line.reserve(piece.size());
    for (const QChar unit : piece)
        line.append(unit.isSpace() || unit.category() == QChar::Other_Control ? u' ' : unit);
    return line.simplified();
}

} // namespace

QString contextLine(const QString& text, const QStringList& terms) {
    const QString folded = content::foldText(text);
    qsizetype hit = -1;
    qsizetype length = 0;
    for (const QString& term : terms) {
        const qsizetype at = term.isEmpty() ? -1 : folded.indexOf(term);
        // On equal positions the term listed first is kept, since a later one must start strictly
        // earlier to replace it.
        if (at >= 0 && (hit < 0 || at < hit)) {
            hit = at;
            length = term.size();
        }
    }
    if (hit < 0)
        return {};
    qsizetype begin = hit;
    while (begin > 0 && !isLineBreak(text.at(begin - 1)))
        --begin;
    qsizetype end = hit + length;
    while (end < text.size() && !isLineBreak(text.at(end)))
        ++end;
    // A 10-unit term leaves (100 - 10) / 2 = 45 units on each side; a side longer than that is cut
    // to 45 units and marked with "…".
    const qsizetype room = std::max<qsizetype>(0, kContextWidth - length) / 2;
    const bool cutBefore = hit - begin > room;
    const bool cutAfter = end - (hit + length) > room;
    const qsizetype from = cutBefore ? hit - room : begin;
    const qsizetype to = cutAfter ? hit + length + room : end;
    return (cutBefore ? QStringLiteral("…") : QString()) +
           simplified(text.sliced(from, to - from)) + (cutAfter ? QStringLiteral("…") : QString());
}

} // namespace pelvano::search::index
