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

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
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
    const bool negative = pos_ + 1 < end_ && *pos_ == '-' && isDigit(pos_[1]);
    if (negative)
        ++pos_;
    if (pos_ < end_ && isDigit(*pos_)) {
        constexpr long long limit = std::numeric_limits<int>::max();
        long long value = 0;
        for (; pos_ < end_ && isDigit(*pos_); ++pos_)
            value = std::min(value * 10 + (*pos_ - '0'), limit);
        token.hasParameter = true;
        token.parameter = int(negative ? -value : value);
    }
    if (pos_ < end_ && *pos_ == ' ')
        ++pos_;
    if (token.text == "bin" && token.hasParameter) {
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
            ++pos_;
            word();
        } else {
            pos_ = std::min(pos_ + 2, end_);
        }
    }
}

} // namespace pelvano::rtf
