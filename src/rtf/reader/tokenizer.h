#pragma once

#include "code_page.h"
#include "hex_digit.h"

#include <QByteArrayView>

#include <string_view>

// Splits RTF bytes into groups, control words, control symbols, \'xx bytes, text runs and
// \bin data. Every token is a view into the input; nothing is copied.
namespace pelvano::rtf {

struct Token {
    enum class Kind : unsigned char { End, GroupOpen, GroupClose, Word, Symbol, Hex, Text, Binary };
    Kind kind = Kind::End;
    bool hasParameter = false;
    // The control symbol's character, or the byte of \'xx.
    unsigned char byte = 0;
    int parameter = 0;
    // The control word's name (at most kMaxWordLength letters), a text run, or \bin data.
    std::string_view text;
};

class Tokenizer {
public:
    static constexpr int kMaxWordLength = 32;

    explicit Tokenizer(QByteArrayView data);

    Token next();
    // Decodes the text that follows, literal bytes, \'xx and plain \uN with `unicodeSkip`
    // fallback characters alike, through `page` into [out, end) until any other token or
    // `end`; returns the end of what was written.
    char16_t* decodeText(const CodePage& page, int unicodeSkip, char16_t* out, char16_t* end);
    // Consumes the `count` fallback characters of a \uN when each is a literal byte or \'xx;
    // false, consuming nothing, when they are anything else.
    bool skipFallback(int count);
    qsizetype remaining() const { return end_ - pos_; }
    // Where the next token starts.
    const char* position() const { return pos_; }
    // Consumes the rest of the group whose '{' was the last token, through its matching '}'
    // or to the end of the data; \bin data inside is skipped by its count. False when the
    // data ended first.
    bool skipGroup();

private:
    // A complete \'xx escape at p.
    bool hexEscapeAt(const char* p) const {
        return end_ - p >= 4 && p[0] == '\\' && p[1] == '\'' &&
               (hexDigitValue(p[2]) | hexDigitValue(p[3])) >= 0;
    }
    const char* fallbackEnd(const char* p, int count) const;
    bool inlineUnicode(const char*& p, int unicodeSkip, char16_t& character) const;
    Token control();
    Token word();
    Token hex();

    const char* pos_;
    const char* end_;
};

} // namespace pelvano::rtf
