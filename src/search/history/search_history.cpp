/*
 * Keeps a capped list of searched words, newest first. Duplicates are checked with a case fold
 * that touches only A–Z, so every other letter must match exactly.
 */
#include "search_history.h"

#include <algorithm>

namespace pelvano::search {
namespace {

char16_t asciiLower(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit - u'A' + u'a') : unit;
}

} // namespace

bool equalIgnoringAsciiCase(const QString& left, const QString& right) {
    // Sizes are compared first because the fold never changes the number of units, so strings of
    // different lengths can never match.
    return left.size() == right.size() &&
           std::equal(left.cbegin(), left.cend(), right.cbegin(), [](QChar a, QChar b) {
               return asciiLower(a.unicode()) == asciiLower(b.unicode());
           });
}

bool SearchHistory::commit(const QString& word) {
    if (word.isEmpty() || std::ranges::any_of(entries_, [&](const QString& entry) {
            return equalIgnoringAsciiCase(entry, word);
        }))
        return false;
    // This loops instead of removing one entry because replace() may have loaded more than the
    // capacity. For instance, 150 loaded entries drop to 99, and the new word then makes 100.
    while (entries_.size() >= kCapacity)
        entries_.removeLast();
    entries_.prepend(word);
    return true;
}

} // namespace pelvano::search
