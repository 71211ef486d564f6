#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>

#include <sqlite3.h>

// The full-text index's tokenizer: the words of the folded text (content::foldText, one
// UTF-16 unit to one), a word being a longest run of letters, digits and combining marks.
// Index and query go through the same folding and the same cut, so they fold alike. A term
// made only of word characters occurs in a text exactly when it occurs inside one of the
// text's words, which is what lets the index answer substring terms (term_plan.h).
namespace pelvano::search::index {

inline constexpr const char* kFoldTokenizer = "pelvano_fold";

// True for the characters words are made of.
bool isWordCharacter(char32_t codePoint);

// Distinct folded words, as UTF-8.
using WordSet = QSet<QByteArray>;

// Adds the folded words of the UTF-8 text to `words`: the words the tokenizer gives FTS5.
void collectWords(QByteArrayView utf8, WordSet& words);

// Makes the tokenizer known to the connection's FTS5; false when FTS5 is missing.
bool registerFoldTokenizer(sqlite3* db);

} // namespace pelvano::search::index
