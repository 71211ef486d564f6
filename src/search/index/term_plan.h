#pragma once

#include "search/scan/search_terms.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// How the index answers a set of terms exactly as matchesTerms decides.
//
// The index holds words (fold_tokenizer.h). A term made of word characters only occurs in a
// document exactly when one of the document's words contains it: the vocabulary gives those
// words and the index the documents that hold any of them, with nothing left to check. A
// term with other characters ("katma değer", "kdv'nin") gives a phrase of the words it
// spans, its first word ending with the term's first piece and its last word starting with
// the last piece; the documents holding the phrase are candidates, and their stored text is
// checked with matchesTerms.
namespace pelvano::search::index {

enum class WordMatch {
    Containing, // words holding the piece anywhere
    EndingWith, // words ending with the piece
};

// The vocabulary's words that hold `piece` as `how` says, at most `limit` of them; more than
// `limit` found gives nothing (too many to look up one by one).
using VocabularyLookup =
    std::function<std::optional<QStringList>(const QString& piece, WordMatch how, int limit)>;

// At most this many words stand for one piece of a term in a query.
inline constexpr int kMaxExpansion = 2000;

struct TermPlan {
    bool nothingMatches = false;
    // The FTS5 query of the candidates; empty: every document is a candidate.
    QString match;
    // The candidates' folded text is checked with matchesTerms(text, check, checkMode) when
    // `check` is not empty.
    QStringList check;
    MatchMode checkMode = MatchMode::All;
};

// Nothing when a term holds a character the index cannot represent (an unpaired surrogate or
// U+FFFD): only a scan answers that exactly.
std::optional<TermPlan> planTerms(const QStringList& terms, MatchMode mode,
                                  const VocabularyLookup& vocabulary);

} // namespace pelvano::search::index
