/*
 * Splits RTF bytes into tokens: group braces, control words with an optional integer parameter,
 * control symbols, \'hh escapes, \bin payloads and plain text runs. The tokenizer holds only a
 * position into the caller's data, so token text is a view into that data. next() is the ordinary
 * walk. decodeText() reads text and escapes straight into a char16_t buffer through a code page,
 * and skipGroup() passes the rest of a group without making tokens.
 */
#include "rtf/tokenizer.h"

#include <algorithm>
#include <array>
#include <limits>

namespace pelvano::rtf {
namespace {

// Bytes that end a text run; CR and LF in the source are not text.
constexpr std::array<bool, 256> kRunEnd = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {'\\', '{', '}', '\r', '\n'})
        table[c] = true;
    return table;
}();

constexpr std::array<bool, 256> kGroupSyntax = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {'\\', '{', '}'})
        table[c] = true;
    return table;
}();

Token tokenOf(Token::Kind kind) {
    Token token;
    token.kind = kind;
    return token;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr std::array<signed char, 256> kHexValues = [] {
    std::array<signed char, 256> table{};
    table.fill(-1);
    for (int c = 0; c < 10; ++c)
        table['0' + c] = static_cast<signed char>(c);
    for (int c = 0; c < 6; ++c) {
        table['a' + c] = static_cast<signed char>(10 + c);
        table['A' + c] = static_cast<signed char>(10 + c);
    }
    return table;
}();

int hexValue(char c) {
    return kHexValues[static_cast<unsigned char>(c)];
}

} // namespace

Tokenizer::Tokenizer(QByteArrayView data) : pos_(data.data()), end_(data.data() + data.size()) {}

Token Tokenizer::next() {
    while (pos_ < end_) {
        const char c = *pos_;
        switch (c) {
        case '{':
            ++pos_;
            return tokenOf(Token::Kind::GroupOpen);
        case '}':
            ++pos_;
            return tokenOf(Token::Kind::GroupClose);
        case '\\':
            return control();
        case '\r':
        case '\n':
            ++pos_;
            continue;
        default: {
            const char* start = pos_;
            while (pos_ < end_ && !kRunEnd[static_cast<unsigned char>(*pos_)])
                ++pos_;
            Token token = tokenOf(Token::Kind::Text);
            token.text = std::string_view(start, pos_ - start);
            return token;
        }
        }
    }
    return {};
}

char16_t* Tokenizer::decodeText(const CodePage& page, char16_t* out, char16_t* end) {
    const char* p = pos_;
    while (p < end_ && out < end) {
        // plainEnd bounds the scan by the input left and by the output room left, since each byte
        // writes at most one character.
        const char* const plainEnd = p + std::min(end_ - p, end - out);
        for (; p < plainEnd && !kRunEnd[static_cast<unsigned char>(*p)]; ++p) {
            const char16_t ch = page.characters[static_cast<unsigned char>(*p)];
            *out = ch;
            // out moves on only for a non-zero character, so a byte the code page maps to 0 is
            // dropped.
            out += ch != 0;
        }
        if (p == plainEnd)
            continue;
        const auto c = static_cast<unsigned char>(*p);
        int byte = c;
        // Line ends and a complete \'hh escape continue the run; anything else stops decoding with
        // pos_ on it. The OR of the two digit values is negative when either is -1, whose bits are
        // all set.
        if (c == '\r' || c == '\n') {
            ++p;
            continue;
        } else if (c == '\\' && end_ - p >= 4 && p[1] == '\'' &&
                   (hexValue(p[2]) | hexValue(p[3])) >= 0) {
            byte = hexValue(p[2]) * 16 + hexValue(p[3]);
            p += 4;
        } else {
            break;
        }
        const char16_t ch = page.characters[byte];
        *out = ch;
        out += ch != 0;
    }
    pos_ = p;
    return out;
}

Token Tokenizer::control() {
    ++pos_;
    if (pos_ == end_)
        return {};
    if (isLetter(*pos_))
        return word();
    if (*pos_ == '\'')
        return hex();
    Token token = tokenOf(Token::Kind::Symbol);
    token.byte = static_cast<unsigned char>(*pos_++);
    return token;
}

Token Tokenizer::word() {
    const char* start = pos_;
    while (pos_ < end_ && isLetter(*pos_))
        ++pos_;
    Token token = tokenOf(Token::Kind::Word);
    token.text = std::string_view(start, std::min<qsizetype>(pos_ - start, kMaxWordLength));
    // A '-' is a sign only when a digit follows; in \li- the '-' is left for the next token.
    const bool negative = pos_ + 1 < end_ && *pos_ == '-' && isDigit(pos_[1]);
    if (negative)
        ++pos_;
    if (pos_ < end_ && isDigit(*pos_)) {
        constexpr long long limit = std::numeric_limits<int>::max();
        long long value = 0;
        // The value saturates at INT_MAX instead of overflowing, so \fs99999999999 gives
        // 2147483647.
        for (; pos_ < end_ && isDigit(*pos_); ++pos_)
            value = std::min(value * 10 + (*pos_ - '0'), limit);
        token.hasParameter = true;
        token.parameter = int(negative ? -value : value);
    }
    // One space after a control word is its delimiter, not text.
    if (pos_ < end_ && *pos_ == ' ')
        ++pos_;
    if (token.text == "bin" && token.hasParameter) {
        // The count is clamped to 0 and to the bytes left, and the payload becomes the token's
        // text raw, braces and backslashes included.
        const qsizetype count = std::min<qsizetype>(std::max(token.parameter, 0), end_ - pos_);
        token.kind = Token::Kind::Binary;
        token.text = std::string_view(pos_, count);
        pos_ += count;
    }
    return token;
}

Token Tokenizer::hex() {
    ++pos_;
    int value = 0;
    int digits = 0;
    for (; digits < 2 && pos_ < end_ && hexValue(*pos_) >= 0; ++digits)
        value = value * 16 + hexValue(*pos_++);
    if (digits == 0) {
        Token token = tokenOf(Token::Kind::Symbol);
        token.byte = '\'';
        return token;
    }
    Token token = tokenOf(Token::Kind::Hex);
    token.byte = static_cast<unsigned char>(value);
    return token;
}

void Tokenizer::skipGroup() {
    // Depth starts at 1, so the walk ends just past the '}' that closes the group already entered.
    long long depth = 1;
    while (pos_ < end_) {
        while (pos_ < end_ && !kGroupSyntax[static_cast<unsigned char>(*pos_)])
            ++pos_;
        if (pos_ == end_)
            return;
        const char c = *pos_;
        if (c == '{') {
            ++pos_;
            ++depth;
        } else if (c == '}') {
            ++pos_;
            if (--depth == 0)
                return;
        } else if (pos_ + 1 < end_ && isLetter(pos_[1])) {
            // Control words go through word() so that a \bin payload, which may hold braces, is
            // passed over whole.
            ++pos_;
            word();
        } else {
            // Any other control symbol takes two bytes, so \{ and \} leave the depth unchanged.
            pos_ = std::min(pos_ + 2, end_);
        }
    }
}

} // namespace pelvano::rtf
