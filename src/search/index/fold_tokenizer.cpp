/*
 * Implements the FTS5 tokenizer and a word collector over one shared cut. The UTF-8 text is
 * decoded one code point at a time. Each code point up to U+FFFF is mapped through a precomputed
 * table to its fold or to a word break, while higher ones are kept unfolded when they are word
 * characters. Each run of word characters is re-encoded as UTF-8 and reported with its byte range
 * in the input. Registration looks up the fts5_api through SQLite's pointer binding and adds the
 * stateless tokenizer under kFoldTokenizer.
 */
#include "fold_tokenizer.h"

#include "content/codepage/text_folding.h"

#include <QChar>

#include <array>
#include <memory>
#include <string>

namespace pelvano::search::index {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// In the table: a character that ends words.
constexpr char16_t kNotInWords = 0;

// For each UTF-16 unit its fold when it belongs to words, else kNotInWords; computed once.
const std::array<char16_t, 0x10000>& wordTable() {
    // A function-local static, which C++ initializes once even with several threads. The table
    // takes 0x10000 × 2 bytes = 128 KiB and is kept on the heap.
    static const std::unique_ptr<const std::array<char16_t, 0x10000>> table = [] {
        auto built = std::make_unique<std::array<char16_t, 0x10000>>();
        for (char32_t unit = 0; unit < built->size(); ++unit) {
            const char16_t folded = content::foldChar(char16_t(unit));
            (*built)[unit] = isWordCharacter(folded) ? folded : kNotInWords;
        }
        return std::unique_ptr<const std::array<char16_t, 0x10000>>(std::move(built));
    }();
    return *table;
}

// One code point of the UTF-8 text at `at`: its value (U+FFFD for a malformed byte) and its
// length in bytes.
std::pair<char32_t, int> decodeAt(const unsigned char* data, int bytes, int at) {
    const unsigned char lead = data[at];
    const int length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
    // A bad lead byte, or a sequence running past the end, gives U+FFFD for one byte only, so
    // decoding goes on at the next byte.
    if (length == 0 || at + length > bytes)
        return {kReplacement, 1};
    // Keeps the lead byte's payload bits: the mask 0x7F >> length is 0x1F for two bytes, 0x0F for
    // three and 0x07 for four.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((data[at + k] & 0xC0) != 0x80)
            return {kReplacement, 1};
        value = (value << 6) | (data[at + k] & 0x3F);
    }
    return {value, length};
}

void append(std::string& out, char32_t value) {
    if (value < 0x80) {
        out += char(value);
    } else if (value < 0x800) {
        out += char(0xC0 | (value >> 6));
        out += char(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += char(0xE0 | (value >> 12));
        out += char(0x80 | ((value >> 6) & 0x3F));
        out += char(0x80 | (value & 0x3F));
    } else {
        out += char(0xF0 | (value >> 18));
        out += char(0x80 | ((value >> 12) & 0x3F));
        out += char(0x80 | ((value >> 6) & 0x3F));
        out += char(0x80 | (value & 0x3F));
    }
}

// Cuts the folded words, calling onWord(word, begin, end) with their byte offsets in the
// input; a non-zero return stops the cut and is returned.
template <typename OnWord> int cutWords(QByteArrayView utf8, OnWord onWord) {
    const auto& table = wordTable();
    const auto* data = reinterpret_cast<const unsigned char*>(utf8.data());
    const int bytes = int(utf8.size());
    // One buffer per thread, reused across calls; it is cleared first because a callback that
    // stops the cut leaves it holding a word.
    thread_local std::string word;
    word.clear();
    int begin = 0;
    // The loop runs one step past the end with a word break, so a word that reaches the end of the
    // text is still reported.
    for (int at = 0; at <= bytes;) {
        char32_t value = kNotInWords;
        int length = 1;
        if (at < bytes) {
            std::tie(value, length) = decodeAt(data, bytes, at);
            if (value <= 0xFFFF)
                value = table[value];
            else if (!isWordCharacter(value))
                value = kNotInWords;
        }
        if (value != kNotInWords) {
            if (word.empty())
                begin = at;
            append(word, value);
        } else if (!word.empty()) {
            // `at` is the offset of the first byte after the word, so begin to at spans the word's
            // bytes in the input, not in the folded copy.
            if (const int code =
                    onWord(QByteArrayView(word.data(), qsizetype(word.size())), begin, at))
                return code;
            word.clear();
        }
        at += length;
    }
    return SQLITE_OK;
}

using TokenCallback = int (*)(void*, int, const char*, int, int, int);

int tokenize(Fts5Tokenizer*, void* context, int, const char* text, int bytes, TokenCallback token) {
    return cutWords(QByteArrayView(text, bytes), [&](QByteArrayView word, int begin, int end) {
        // A flag of 0 marks a plain token, not a colocated one.
        return token(context, 0, word.data(), int(word.size()), begin, end);
    });
}

// FTS5 takes a null instance for a tokenizer that failed to load; the tokenizer keeps no
// state, so every instance is this one object.
char instance;

// Every instance is the same static object, so destroy has nothing to free.
int create(void*, const char**, int, Fts5Tokenizer** out) {
    *out = reinterpret_cast<Fts5Tokenizer*>(&instance);
    return SQLITE_OK;
}

void destroy(Fts5Tokenizer*) {}

fts5_api* ftsApi(sqlite3* db) {
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    // Binding under the type "fts5_api_ptr" makes fts5() write its API pointer into api; when FTS5
    // is missing the prepare fails and null is returned.
    sqlite3_bind_pointer(statement, 1, &api, "fts5_api_ptr", nullptr);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    return api;
}

} // namespace

bool isWordCharacter(char32_t codePoint) {
    // U+FFFD stands for bytes that could not be decoded, and surrogates are never whole
    // characters, so neither joins a word.
    if (codePoint == kReplacement || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return false;
    return QChar::isLetterOrNumber(codePoint) || QChar::isMark(codePoint);
}

void collectWords(QByteArrayView utf8, WordSet& words) {
    cutWords(utf8, [&](QByteArrayView word, int, int) {
        // The lookup goes through a raw view of the thread-local buffer; only words not yet in the
        // set are copied.
        if (!words.contains(QByteArray::fromRawData(word.data(), word.size())))
            words.insert(word.toByteArray());
        return SQLITE_OK;
    });
}

bool registerFoldTokenizer(sqlite3* db) {
    fts5_api* api = ftsApi(db);
    if (!api)
        return false;
    // FTS5 keeps a pointer to this struct, so it is static; the same struct serves every
    // connection.
    static fts5_tokenizer tokenizer{create, destroy, tokenize};
    return api->xCreateTokenizer(api, kFoldTokenizer, nullptr, &tokenizer, nullptr) == SQLITE_OK;
}

} // namespace pelvano::search::index
