#include "term_plan.h"

#include "fold_tokenizer.h"

#include <QStringView>

namespace pelvano::search::index {
namespace {

bool isRepresentable(QStringView term) {
    for (qsizetype i = 0; i < term.size(); ++i) {
        const QChar unit = term[i];
        if (unit.unicode() == QChar::ReplacementCharacter)
            return false;
        if (unit.isHighSurrogate() && i + 1 < term.size() && term[i + 1].isLowSurrogate())
            ++i;
        else if (unit.isSurrogate())
            return false;
    }
    return true;
}

// A longest run of word characters of a term, and whether the term goes on before and after
// it (then the document's word starts, or ends, exactly there).
struct Piece {
    QString run;
    bool boundedBefore = false;
    bool boundedAfter = false;
};

std::vector<Piece> piecesOf(const QString& term) {
    std::vector<Piece> pieces;
    QString run;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= term.size();) {
        char32_t point = 0;
        qsizetype length = 1;
        if (i < term.size()) {
            point = term.at(i).unicode();
            if (term.at(i).isHighSurrogate() && i + 1 < term.size()) {
                point = QChar::surrogateToUcs4(term.at(i), term.at(i + 1));
                length = 2;
            }
        }
        if (i < term.size() && isWordCharacter(point)) {
            if (run.isEmpty())
                runStart = i;
            run += term.sliced(i, length);
        } else if (!run.isEmpty()) {
            pieces.push_back({run, runStart > 0, i < term.size()});
            run.clear();
        }
        i += length;
    }
    return pieces;
}

// A word or phrase as an FTS5 string; words hold no double quotes.
QString quoted(const QString& words) {
    return u'"' + words + u'"';
}

QString anyOf(const QStringList& alternatives) {
    return alternatives.size() == 1 ? alternatives.first()
                                    : u'(' + alternatives.join(u" OR ") + u')';
}

enum class Lookup { Never, Exact, Candidates, Everything };

struct TermLookup {
    Lookup kind = Lookup::Everything;
    QString match;
};

TermLookup lookUp(const QString& term, const VocabularyLookup& vocabulary) {
    const std::vector<Piece> pieces = piecesOf(term);
    if (pieces.empty())
        return {};
    const bool wordOnly = pieces.size() == 1 && !pieces[0].boundedBefore && !pieces[0].boundedAfter;
    if (wordOnly) {
        const auto words = vocabulary(pieces[0].run, WordMatch::Containing, kMaxExpansion);
        if (!words)
            return {};
        if (words->isEmpty())
            return {Lookup::Never, {}};
        QStringList alternatives;
        for (const QString& word : *words)
            alternatives.append(quoted(word));
        return {Lookup::Exact, anyOf(alternatives)};
    }
    // The phrase of the words after the first, the last one a prefix unless the term
    // goes on after it.
    QStringList rest;
    for (std::size_t i = 1; i < pieces.size(); ++i)
        rest.append(pieces[i].run);
    const bool prefix = pieces.size() > 1 && !pieces.back().boundedAfter;
    const auto phrase = [&](const QStringList& words) {
        return quoted(words.join(u' ')) + (prefix ? QStringLiteral(" *") : QString());
    };
    const Piece& head = pieces.front();
    if (pieces.size() == 1) {
        if (head.boundedBefore && head.boundedAfter)
            return {Lookup::Candidates, quoted(head.run)};
        if (head.boundedBefore)
            return {Lookup::Candidates, quoted(head.run) + QStringLiteral(" *")};
    }
    std::optional<QStringList> firstWords;
    if (head.boundedBefore)
        firstWords = QStringList{head.run};
    else
        firstWords = vocabulary(head.run, WordMatch::EndingWith, kMaxExpansion);
    if (firstWords && firstWords->isEmpty())
        return {Lookup::Never, {}};
    if (!firstWords) // too many words end with the first piece: the rest of the phrase decides
        return rest.isEmpty() ? TermLookup{} : TermLookup{Lookup::Candidates, phrase(rest)};
    QStringList alternatives;
    for (const QString& word : *firstWords)
        alternatives.append(phrase(QStringList{word} + rest));
    return {Lookup::Candidates, anyOf(alternatives)};
}

} // namespace

std::optional<TermPlan> planTerms(const QStringList& terms, MatchMode mode,
                                  const VocabularyLookup& vocabulary) {
    TermPlan plan;
    QStringList present;
    for (const QString& term : terms) {
        if (!isRepresentable(term))
            return std::nullopt;
        if (!term.isEmpty())
            present.append(term);
    }
    // An empty term never occurs: it fails an AND and drops out of an OR.
    if (present.isEmpty() || (mode == MatchMode::All && present.size() != terms.size())) {
        plan.nothingMatches = true;
        return plan;
    }
    QStringList matches;
    QStringList checked;
    QStringList possible; // the terms of an OR that may occur
    bool everything = false;
    for (const QString& term : present) {
        const TermLookup lookup = lookUp(term, vocabulary);
        if (lookup.kind == Lookup::Never) {
            if (mode == MatchMode::All) {
                plan.nothingMatches = true;
                return plan;
            }
            continue;
        }
        possible.append(term);
        if (lookup.kind == Lookup::Everything)
            everything = true;
        else
            matches.append(lookup.match);
        if (lookup.kind != Lookup::Exact)
            checked.append(term);
    }
    if (mode == MatchMode::All) {
        plan.match = matches.join(u" AND ");
        plan.check = checked;
        return plan;
    }
    if (possible.isEmpty()) {
        plan.nothingMatches = true;
        return plan;
    }
    // An OR is exact only when every term is; otherwise each candidate is checked whole.
    plan.match = everything ? QString() : matches.join(u" OR ");
    plan.check = checked.isEmpty() ? QStringList() : possible;
    plan.checkMode = MatchMode::Any;
    return plan;
}

} // namespace pelvano::search::index
