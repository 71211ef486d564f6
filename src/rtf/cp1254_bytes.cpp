#include "rtf/cp1254_bytes.h"

#include "rtf/code_page.h"

#include <vector>

namespace pelvano::rtf {

namespace {

// The reader's table inverted, indexed by character up to the highest one the code page
// holds, so that both directions agree and a lookup is one index; 0 marks no byte.
std::vector<uchar> inverted() {
    const CodePage& page = codePage(kDefaultCodePage);
    std::vector<uchar> bytes;
    for (int byte = 0x80; byte <= 0xff; ++byte) {
        const char16_t character = page.characters[byte];
        if (character == 0 || character == QChar::ReplacementCharacter)
            continue;
        if (character >= bytes.size())
            bytes.resize(character + 1, 0);
        bytes[character] = uchar(byte);
    }
    return bytes;
}

} // namespace

std::optional<uchar> cp1254Byte(QChar character) {
    const char16_t unit = character.unicode();
    if (unit < 0x80)
        return uchar(unit);
    static const std::vector<uchar> bytes = inverted();
    if (unit >= bytes.size() || bytes[unit] == 0)
        return std::nullopt;
    return bytes[unit];
}

} // namespace pelvano::rtf
