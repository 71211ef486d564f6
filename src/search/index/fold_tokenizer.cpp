#include "fold_tokenizer.h"

#include "content/codepage/text_folding.h"

#include <QChar>

#include <string>

namespace pelvano::search::index {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point of the UTF-8 text at `at`: its value (U+FFFD for a malformed byte) and its
// length in bytes.
std::pair<char32_t, int> decodeAt(const unsigned char* data, int bytes, int at) {
    const unsigned char lead = data[at];
    const int length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
    if (length == 0 || at + length > bytes)
        return {kReplacement, 1};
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

// Cuts the words with their byte offsets in the input.
template <typename OnWord> int cutWords(QByteArrayView utf8, OnWord onWord) {
    const auto* data = reinterpret_cast<const unsigned char*>(utf8.data());
    const int bytes = int(utf8.size());
    thread_local std::string word;
    word.clear();
    int begin = 0;
    for (int at = 0; at <= bytes;) {
        char32_t value = 0;
        int length = 1;
        if (at < bytes) {
            std::tie(value, length) = decodeAt(data, bytes, at);
            if (value <= 0xFFFF)
                value = content::foldChar(char16_t(value));
        }
        if (at < bytes && isWordCharacter(value)) {
            if (word.empty())
                begin = at;
            append(word, value);
        } else if (!word.empty()) {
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

// FTS5 takes a null instance for a tokenizer that failed to load, so every instance is an
// object of its own, even without a sink.
struct Instance {
    WordSink* sink;
};

int tokenize(Fts5Tokenizer* tokenizer, void* context, int flags, const char* text, int bytes,
             TokenCallback token) {
    WordSink* sink = reinterpret_cast<Instance*>(tokenizer)->sink;
    const bool collect = sink && (flags & FTS5_TOKENIZE_DOCUMENT);
    return cutWords(QByteArrayView(text, bytes), [&](QByteArrayView word, int begin, int end) {
        if (collect && !sink->contains(QByteArray::fromRawData(word.data(), word.size())))
            sink->insert(word.toByteArray());
        return token(context, 0, word.data(), int(word.size()), begin, end);
    });
}

int create(void* sink, const char**, int, Fts5Tokenizer** out) {
    *out = reinterpret_cast<Fts5Tokenizer*>(new Instance{static_cast<WordSink*>(sink)});
    return SQLITE_OK;
}

void destroy(Fts5Tokenizer* tokenizer) {
    delete reinterpret_cast<Instance*>(tokenizer);
}

fts5_api* ftsApi(sqlite3* db) {
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) != SQLITE_OK)
        return nullptr;
    sqlite3_bind_pointer(statement, 1, &api, "fts5_api_ptr", nullptr);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    return api;
}

} // namespace

bool isWordCharacter(char32_t codePoint) {
    if (codePoint < 0x80)
        return (codePoint >= u'0' && codePoint <= u'9') ||
               (codePoint >= u'a' && codePoint <= u'z') || (codePoint >= u'A' && codePoint <= u'Z');
    if (codePoint == kReplacement || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return false;
    return QChar::isLetterOrNumber(codePoint) || QChar::isMark(codePoint);
}

void forEachWord(QByteArrayView utf8, const std::function<void(QByteArrayView word)>& word) {
    cutWords(utf8, [&](QByteArrayView cut, int, int) {
        word(cut);
        return SQLITE_OK;
    });
}

bool registerFoldTokenizer(sqlite3* db, WordSink* sink) {
    fts5_api* api = ftsApi(db);
    if (!api)
        return false;
    static fts5_tokenizer tokenizer{create, destroy, tokenize};
    return api->xCreateTokenizer(api, kFoldTokenizer, sink, &tokenizer, nullptr) == SQLITE_OK;
}

} // namespace pelvano::search::index
