#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace pelvano::search {

inline constexpr int kMaxSearchTerms = 5;

// Cuts the search text at its first four '+' into one to five terms, the last keeping any
// further '+'. Each term is folded (text_folding.h) and trimmed of blanks and control
// characters at both ends; blanks inside stay. Empty terms are kept in their place.
QStringList splitSearchTerms(QStringView text);

enum class MatchMode {
    All, // every term occurs
    Any, // at least one term occurs
};

// True when the terms occur in the text as the mode asks. Both are folded already; a term
// occurs as a substring, and an empty term never occurs.
bool matchesTerms(QStringView foldedText, const QStringList& terms, MatchMode mode);

} // namespace pelvano::search
