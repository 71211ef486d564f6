#include "tokenizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pelvano::rtf {
namespace {

// Bytes that end a text run; CR and LF in the source are not text.
constexpr std::array<bool, 256> kRunEnd = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {'\\', '{', '}', '\r', '\n'})
        table[c] = true;
    return table;
}();

// Only the bytes that can start a control or change nesting; skipGroup steps over everything else,
// CR and LF included.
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

// Widens the printable ASCII bytes at the start of [p, p + 16) into `out`, which has room for
// 16 characters; returns how many bytes that was. 0 when the platform has no vector path.
int widenAscii(const char* p, char16_t* out) {
#if defined(__SSE2__)
    // Reads 16 bytes; decodeText only calls this with at least 16 bytes before its bound.
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Bytes from 0x80 compare as negative, so one signed test catches them with the controls.
    const __m128i special =
        _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)),
                                  _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F))),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')),
                                  _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('{')),
                                               _mm_cmpeq_epi8(bytes, _mm_set1_epi8('}')))));
    const __m128i zero = _mm_setzero_si128();
    // All 16 characters are stored even past the first special byte; the caller advances only by
    // the count returned, so the extra slots get overwritten later.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
    const unsigned mask = unsigned(_mm_movemask_epi8(special));
    // The lowest set bit marks the first special byte: five letters followed by a backslash give
    // 5.
    return mask ? std::countr_zero(mask) : 16;
#else
    Q_UNUSED(p);
    Q_UNUSED(out);
    return 0;
#endif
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
            // A text run ends at any control, brace or line end.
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

// Where `count` simple characters (literal bytes, \'xx) starting at p end; nullptr when one
// of them is anything else. Data that ends early ends the fallback.
const char* Tokenizer::fallbackEnd(const char* p, int count) const {
    for (; count > 0 && p < end_; --count) {
        // A byte that cannot end a run is one character, and a complete \'xx is one character of
        // four bytes; any other control, brace or line end makes the fallback unsimple.
        if (!kRunEnd[static_cast<unsigned char>(*p)])
            ++p;
        else if (hexEscapeAt(p))
            p += 4;
        else
            return nullptr;
    }
    return p;
}

bool Tokenizer::skipFallback(int count) {
    const char* end = fallbackEnd(pos_, count);
    if (!end)
        return false;
    pos_ = end;
    return true;
}

// \uN at p standing for an ordinary character, with a simple fallback: moves p past both.
bool Tokenizer::inlineUnicode(const char*& p, int unicodeSkip, char16_t& character) const {
    // q starts after the backslash and 'u', both of which decodeText has checked.
    const char* q = p + 2;
    const bool negative = q < end_ && *q == '-';
    q += negative;
    const char* digits = q;
    int value = 0;
    for (; q < end_ && isDigit(*q) && q - digits < 5; ++q)
        value = value * 10 + (*q - '0');
    if (q == digits || (q < end_ && (isDigit(*q) || isLetter(*q))))
        return false;
    if (negative)
        value = 0x10000 - value;
    // Controls, surrogates, the line and paragraph separators and these listed values are left to
    // the normal token path.
    if (value < 0x20 || value > 0xFFFF || (value >= 0xD800 && value <= 0xDFFF) || value == 0x2028 ||
        value == 0x2029 || value == 0xFDD0 || value == 0xFDD1 || value == 0xFFFC)
        return false;
    // The one space that ends the control word belongs to it, not to the text.
    if (q < end_ && *q == ' ')
        ++q;
    const char* end = fallbackEnd(q, unicodeSkip);
    if (!end)
        return false;
    p = end;
    character = char16_t(value);
    return true;
}

char16_t* Tokenizer::decodeText(const CodePage& page, int unicodeSkip, char16_t* out,
                                char16_t* end) {
    const char* p = pos_;
    while (p < end_ && out < end) {
        // plainEnd bounds both the input and the room left for output, so the loop never writes
        // past end.
        const char* const plainEnd = p + std::min(end_ - p, end - out);
        while (p < plainEnd) {
            // The vector path needs 16 bytes before plainEnd; when it returns 0, the byte-by-byte
            // code below takes over.
            if (page.asciiCompatible && plainEnd - p >= 16) {
                const int widened = widenAscii(p, out);
                p += widened;
                out += widened;
                if (widened > 0)
                    continue;
            }
            const auto byte = static_cast<unsigned char>(*p);
            if (kRunEnd[byte])
                break;
            const char16_t ch = page.characters[byte];
            *out = ch;
            // A byte the code page maps to 0 writes nothing, and the next character reuses its
            // slot.
            out += ch != 0;
            ++p;
        }
        // Stopped at plainEnd, so the outer loop checks again for input and output room.
        if (p == plainEnd)
            continue;
        const auto c = static_cast<unsigned char>(*p);
        int byte = c;
        // Line ends are dropped inside text just as next() drops them between tokens.
        if (c == '\r' || c == '\n') {
            ++p;
            continue;
        } else if (hexEscapeAt(p)) {
            byte = hexDigitValue(p[2]) * 16 + hexDigitValue(p[3]);
            p += 4;
        } else if (c == '\\' && end_ - p >= 3 && p[1] == 'u') {
            char16_t character = 0;
            if (!inlineUnicode(p, unicodeSkip, character))
                break;
            *out++ = character;
            continue;
        } else {
            break;
        }
        const char16_t ch = page.characters[byte];
        *out = ch;
        out += ch != 0;
    }
    // pos_ is set only once, at the end, so it marks exactly where decoding stopped.
    pos_ = p;
    return out;
}

Token Tokenizer::control() {
    ++pos_;
    // A backslash as the last byte yields an End token.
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
    // Names longer than kMaxWordLength are cut short in the view, but all their letters are
    // consumed.
    token.text = std::string_view(start, std::min<qsizetype>(pos_ - start, kMaxWordLength));
    // A '-' belongs to the word only when a digit follows it, so in "\foo-x" the '-' is left as
    // text.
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
        // \bin takes its count of raw bytes as one Binary token, so those bytes are never parsed
        // as RTF. The count is held to what remains, and a negative count takes none.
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
    // Up to two hex digits are read, so "\'4" followed by a non-hex byte gives byte 4.
    for (; digits < 2 && pos_ < end_ && hexDigitValue(*pos_) >= 0; ++digits)
        value = value * 16 + hexDigitValue(*pos_++);
    // With no hex digit, the quote comes back as an ordinary control symbol.
    if (digits == 0) {
        Token token = tokenOf(Token::Kind::Symbol);
        token.byte = '\'';
        return token;
    }
    Token token = tokenOf(Token::Kind::Hex);
    token.byte = static_cast<unsigned char>(value);
    return token;
}

bool Tokenizer::skipGroup() {
    // Starts at 1 because the group's '{' has already been consumed.
    long long depth = 1;
    while (pos_ < end_) {
        while (pos_ < end_ && !kGroupSyntax[static_cast<unsigned char>(*pos_)])
            ++pos_;
        if (pos_ == end_)
            return false;
        const char c = *pos_;
        if (c == '{') {
            ++pos_;
            ++depth;
        } else if (c == '}') {
            ++pos_;
            if (--depth == 0)
                return true;
        } else if (pos_ + 1 < end_ && isLetter(pos_[1])) {
            ++pos_;
            word();
        } else {
            // A control symbol takes two bytes, so \{ and \} leave depth alone; a backslash as the
            // last byte ends the data.
            pos_ = std::min(pos_ + 2, end_);
        }
    }
    return false;
}

} // namespace pelvano::rtf
