#include "rtf_output.h"

#include "content/codepage/codepage.h"

namespace pelvano::rtf {

void RtfOutput::controlWord(QByteArrayView word) {
    data += word;
    delimiterPending = true;
}

void RtfOutput::controlWord(QByteArrayView word, int parameter) {
    data += word;
    data += QByteArray::number(parameter);
    delimiterPending = true;
}

void RtfOutput::symbol(QByteArrayView bytes) {
    data += bytes;
    delimiterPending = false;
}

void RtfOutput::openGroup() {
    symbol("{");
}

void RtfOutput::closeGroup() {
    symbol("}");
}

void RtfOutput::lineBreak() {
    symbol("\r\n");
}

void RtfOutput::append(const RtfOutput& other) {
    // The other output's bytes now end this buffer, so its flag is the one that describes what a
    // next byte would follow.
    data += other.data;
    delimiterPending = other.delimiterPending;
}

void RtfOutput::plainByte(char byte) {
    // Letters and digits would continue the control word, a hyphen would start its
    // parameter, and a space right after it is taken as the delimiter itself.
    const bool continuesWord = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                               (byte >= '0' && byte <= '9') || byte == ' ' || byte == '-';
    // Example: after \b, writing 'x' gives "\b x", while writing ',' gives "\b," with no space.
    if (delimiterPending && continuesWord)
        data += ' ';
    data += byte;
    delimiterPending = false;
}

void RtfOutput::hexByte(uchar byte) {
    static constexpr char digits[] = "0123456789abcdef";
    // The high and low nibbles become two lowercase hex digits, so byte 0xe7 is written as \'e7.
    const char escape[] = {'\\', '\'', digits[byte >> 4], digits[byte & 0xf]};
    symbol(QByteArrayView(escape, sizeof escape));
}

void RtfOutput::unicodeUnit(char16_t unit) {
    // \uN takes a signed 16-bit N; the '?' is the one fallback character \uc1 announces.
    controlWord("\\u", int(qint16(unit)));
    symbol("?");
}

void RtfOutput::text(QStringView text) {
    const content::SingleByteCodePage& cp1254 = content::cp1254();
    for (const QChar character : text) {
        switch (character.unicode()) {
        case '\\':
            symbol("\\\\");
            continue;
        case '{':
            symbol("\\{");
            continue;
        case '}':
            symbol("\\}");
            continue;
        case '\t':
            controlWord("\\tab");
            continue;
        case QChar::LineSeparator:
            controlWord("\\line");
            continue;
        default:
            break;
        }
        // Every other control character, CR and LF included, is dropped. Only tab and the line
        // separator handled above reach the output.
        if (character.unicode() < 0x20)
            continue;
        // A character with no byte in the code page is written as its UTF-16 unit. A byte below
        // 0x80 goes out as itself with the delimiter check, and a higher byte as a hex escape.
        const std::optional<uchar> byte = cp1254.byteOf(character);
        if (!byte)
            unicodeUnit(character.unicode());
        else if (*byte < 0x80)
            plainByte(char(*byte));
        else
            hexByte(*byte);
    }
}

} // namespace pelvano::rtf
