#pragma once

#include <QByteArray>
#include <QSet>
#include <QStringView>

#include <sqlite3.h>

#include <functional>

// The full-text index's tokenizer: the words of the folded text (content::foldText, one
// UTF-16 unit to one), a word being a longest run of letters, digits and combining marks.
// Index and query go through the same folding and the same cut, so they fold alike. A term
// made only of word characters occurs in a text exactly when it occurs inside one of the
// text's words, which is what lets the index answer substring terms (term_plan.h).
namespace pelvano::search::index {

inline constexpr const char* kFoldTokenizer = "pelvano_fold";

// True for the characters words are made of.
bool isWordCharacter(char32_t codePoint);

// Calls `word` with the UTF-8 bytes of each folded word of the UTF-8 text, in order.
void forEachWord(QByteArrayView utf8, const std::function<void(QByteArrayView word)>& word);

// Every distinct word the tokenizer has cut from documents on one connection.
using WordSink = QSet<QByteArray>;

// Makes the tokenizer known to the connection's FTS5; the words of every document it cuts
// are added to `sink` when one is given (it must outlive the connection). False when FTS5 is
// missing.
bool registerFoldTokenizer(sqlite3* db, WordSink* sink);

} // namespace pelvano::search::index
