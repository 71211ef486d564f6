#include "interpreter.h"

#include "content_sink.h"

#include <algorithm>

namespace pelvano::rtf {
namespace {

// Field instructions stop growing at this many UTF-16 units.
constexpr qsizetype kMaxCollected = 4096;

bool isHighSurrogate(int c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(int c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Characters the document model reserves for its own structure, and control characters.
bool isReserved(int c) {
    return (c < 0x20 && c != '\t') || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC;
}

bool isParagraphMark(int c) {
    return c == '\r' || c == '\n' || c == 0x2029;
}

} // namespace

const CodePage& Interpreter::currentPage() {
    const int font = state().character.font;
    // The page is cached per font. It is looked up again when the font changes or when a font
    // commit or code page word has bumped tablesGeneration_. Fonts missing from the table read as
    // charset 1.
    if (!page_ || font != pageFont_ || pageGeneration_ != tablesGeneration_) {
        const auto entry = tables_.fonts.constFind(font);
        const int charset = entry != tables_.fonts.constEnd() ? entry->charset : 1;
        page_ = &codePage(codePageForCharset(charset, tables_.ansiCodePage));
        pageFont_ = font;
        pageGeneration_ = tablesGeneration_;
    }
    return *page_;
}

void Interpreter::textBytes(std::string_view bytes) {
    if (skip_ > 0) {
        const qsizetype skipped = std::min<qsizetype>(skip_, qsizetype(bytes.size()));
        bytes.remove_prefix(skipped);
        skip_ -= int(skipped);
        if (bytes.empty())
            return;
    }
    highSurrogate_ = 0;
    const Destination destination = state().destination;
    if (destination == Destination::Picture) {
        picture_.appendHex(bytes);
        return;
    }
    if (destination != Destination::Text) {
        QString decoded(qsizetype(bytes.size()), Qt::Uninitialized);
        const CodePage& page = currentPage();
        qsizetype length = 0;
        for (unsigned char byte : bytes) {
            if (const char16_t c = page.characters[byte])
                decoded[length++] = QChar(c);
        }
        decoded.truncate(length);
        collect(decoded);
        return;
    }
    if (state().character.hidden)
        return;
    prepareRun();
    const CodePage& page = currentPage();
    const qsizetype start = run_.size();
    reserveRun(start + qsizetype(bytes.size()));
    run_.resize(start + qsizetype(bytes.size()));
    char16_t* const begin = reinterpret_cast<char16_t*>(run_.data()) + start;
    char16_t* out = begin;
    // Bytes are decoded straight into run_'s buffer. out advances only on a non-zero character, so
    // a byte the page maps to 0 is overwritten by the next one, and the surplus is cut afterwards.
    for (unsigned char byte : bytes) {
        const char16_t c = page.characters[byte];
        *out = c;
        out += c != 0;
    }
    run_.truncate(start + (out - begin));
    decodeFollowingText(page);
}

void Interpreter::textByte(unsigned char byte) {
    // An escape counts as one fallback unit.
    if (skip_ > 0) {
        --skip_;
        return;
    }
    if (state().destination == Destination::Picture)
        return;
    const CodePage& page = currentPage();
    const char16_t c = page.characters[byte];
    if (state().destination != Destination::Text || state().character.hidden) {
        if (c)
            character(c);
        return;
    }
    highSurrogate_ = 0;
    prepareRun();
    if (c)
        run_.append(QChar(c));
    decodeFollowingText(page);
}

// Text runs alternate with \'xx escapes in Turkish documents; reading them in one loop keeps
// the token dispatch out of the way.
void Interpreter::decodeFollowingText(const CodePage& page) {
    constexpr qsizetype kChunk = 1 << 16;
    char16_t* stop = nullptr;
    char16_t* chunkEnd = nullptr;
    // Works in chunks of at most 65536 units, bounded by the data left. A chunk filled to its end
    // may have more text behind it, so the loop goes on; a shorter one ends it.
    do {
        const qsizetype start = run_.size();
        const qsizetype room = std::min(kChunk, tokenizer_->remaining());
        if (room == 0)
            return;
        reserveRun(start + room);
        run_.resize(start + room);
        char16_t* const begin = reinterpret_cast<char16_t*>(run_.data()) + start;
        chunkEnd = begin + room;
        stop = tokenizer_->decodeText(page, state().unicodeSkip, begin, chunkEnd);
        run_.truncate(start + (stop - begin));
    } while (stop == chunkEnd);
}

void Interpreter::reserveRun(qsizetype size) {
    // Capacity at least doubles, so many small appends cost linear copying: 100 units held and 120
    // needed reserves 200.
    if (run_.capacity() < size)
        run_.reserve(std::max(size, 2 * run_.capacity()));
}

void Interpreter::character(char16_t c) {
    highSurrogate_ = 0;
    if (state().destination != Destination::Text) {
        collect(QStringView(&c, 1));
        return;
    }
    if (state().character.hidden)
        return;
    prepareRun();
    run_.append(QChar(c));
}

void Interpreter::unicode(int value) {
    // Negative parameters are the signed form of 16-bit values, so -4064 becomes 61472. Anything
    // still outside 0..0xFFFF becomes U+FFFD.
    if (value < 0)
        value += 0x10000;
    if (value < 0 || value > 0xFFFF)
        value = 0xFFFD;
    const char16_t high = highSurrogate_;
    if (isHighSurrogate(value)) {
        highSurrogate_ = char16_t(value);
    } else if (isLowSurrogate(value)) {
        if (high && state().destination == Destination::Text && !state().character.hidden) {
            prepareRun();
            run_.append(QChar(high));
            run_.append(QChar(char16_t(value)));
        }
        highSurrogate_ = 0;
    } else if (isParagraphMark(value)) {
        if (state().destination == Destination::Text)
            endParagraph();
    } else if (!isReserved(value)) {
        character(char16_t(value));
        // The tokenizer may consume the fallback itself. Then the following text is decoded at
        // once, and skip_, which is 0 on entry from a control word, stays 0.
        if (state().destination == Destination::Text && !state().character.hidden &&
            tokenizer_->skipFallback(state().unicodeSkip)) {
            decodeFollowingText(currentPage());
            return;
        }
    }
    // On every other path the next unicodeSkip bytes, escapes or control words are consumed as
    // fallback.
    skip_ = state().unicodeSkip;
}

void Interpreter::collect(QStringView text) {
    switch (state().destination) {
    case Destination::FontTable:
        fontTableText(text);
        break;
    case Destination::ColorTable:
        colorTableText(text);
        break;
    case Destination::FieldInstruction: {
        QString& instruction = fields_[state().field];
        if (instruction.size() < kMaxCollected)
            instruction.append(text);
        break;
    }
    default:
        break;
    }
}

void Interpreter::prepareRun() {
    if (object_) [[unlikely]]
        objectContent();
    const int depth = state().paragraph.depth();
    // Text waiting for the previous block is sent before a new block is prepared, so it stays
    // where it belongs.
    if (!layout_.isReadyFor(depth)) {
        flushRun();
        layout_.prepare(depth);
    }
    if (formatted_ && !run_.isEmpty() && !(state().character == runFormat_))
        flushRun();
    if (run_.isEmpty())
        runFormat_ = state().character;
}

void Interpreter::flushRun() {
    if (run_.isEmpty())
        return;
    sink_.insertText(run_, runFormat_);
    run_.resize(0);
}

} // namespace pelvano::rtf
