/*
 * Splits a title into lines that fit a width in pixels, given as a start and a length into the
 * title. Characters are measured with the font's advances, each one cached at its first use.
 */
#include "title_wrap.h"

namespace pelvano::reading {

TitleWrap::TitleWrap(const QFont& font) : metrics_(font) {}

int TitleWrap::advance(QChar character) const {
    auto found = advances_.constFind(character.unicode());
    if (found == advances_.cend())
        found = advances_.insert(character.unicode(), metrics_.horizontalAdvance(character));
    return *found;
}

QList<TitleWrap::Line> TitleWrap::lines(QStringView title, int width) const {
    QList<Line> lines;
    qsizetype start = 0;
    const qsizetype size = title.size();
    while (start < size) {
        int used = 0;
        qsizetype afterBlank = -1; // where the line may end: just after its last blank
        qsizetype next = size;
        for (qsizetype i = start; i < size; ++i) {
            const QChar character = title[i];
            const int width_i = advance(character);
            // The first character of a line is always taken, so even a character wider than the
            // line moves the wrap forward.
            if (used + width_i > width && i > start) {
                // A blank that does not fit ends the line and is skipped; otherwise the line ends
                // after its last blank, or mid-word at i. Example: with room for four equal
                // characters, "ab cd" stops at 'd' with afterBlank 3, giving "ab " and "cd".
                next = character.isSpace() ? i + 1 : afterBlank > start ? afterBlank : i;
                break;
            }
            used += width_i;
            if (character.isSpace())
                afterBlank = i + 1;
        }
        lines.append({start, std::min(next, size) - start});
        start = next;
    }
    return lines;
}

} // namespace pelvano::reading
