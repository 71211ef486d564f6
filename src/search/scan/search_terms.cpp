/*
 * Cuts search text into folded, trimmed terms and tests already-folded text against them.
 * splitSearchTerms sends each '+'-separated piece through trimmedTerm, and matchesTerms looks for
 * each term as a substring according to the mode.
 */
#include "search_terms.h"

#include "content/codepage/text_folding.h"

namespace pelvano::search {
namespace {

bool isTrimmed(QChar unit) {
    const char16_t code = unit.unicode();
    // Trims C0 controls and space (up to 0x20), DEL and the C1 controls 0x7F–0x9F, plus anything
    // Qt counts as a space.
    return code <= u' ' || (code >= 0x7F && code <= 0x9F) || unit.isSpace();
}

QString trimmedTerm(QStringView piece) {
    qsizetype begin = 0;
    qsizetype end = piece.size();
    while (begin < end && isTrimmed(piece[begin]))
        ++begin;
    while (end > begin && isTrimmed(piece[end - 1]))
        --end;
    return content::foldText(piece.sliced(begin, end - begin));
}

bool occurs(QStringView foldedText, const QString& term) {
    return !term.isEmpty() && foldedText.contains(term);
}

} // namespace

QStringList splitSearchTerms(QStringView text) {
    QStringList terms;
    qsizetype start = 0;
    // At most four cuts. For example, "a+b+c+d+e+f" gives "a", "b", "c", "d" and "e+f".
    while (terms.size() < kMaxSearchTerms - 1) {
        const qsizetype plus = text.indexOf(u'+', start);
        if (plus < 0)
            break;
        terms.append(trimmedTerm(text.sliced(start, plus - start)));
        start = plus + 1;
    }
    // The last piece is always appended, so an empty text yields one empty term.
    terms.append(trimmedTerm(text.sliced(start)));
    return terms;
}

bool matchesTerms(QStringView foldedText, const QStringList& terms, MatchMode mode) {
    if (terms.isEmpty())
        return false;
    for (const QString& term : terms) {
        const bool found = occurs(foldedText, term);
        if (mode == MatchMode::Any && found)
            return true;
        if (mode == MatchMode::All && !found)
            return false;
    }
    // Reached without an early return: under All every term occurred, and under Any none did.
    return mode == MatchMode::All;
}

} // namespace pelvano::search
