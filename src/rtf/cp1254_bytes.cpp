#include "rtf/cp1254_bytes.h"

#include "rtf/code_page.h"

#include <QHash>

namespace pelvano::rtf {

namespace {

// The upper half of the reader's table inverted, so that both directions agree.
QHash<char16_t, uchar> upperHalf() {
    const CodePage& page = codePage(kDefaultCodePage);
    QHash<char16_t, uchar> bytes;
    for (int byte = 0x80; byte <= 0xff; ++byte) {
        const char16_t character = page.characters[byte];
        if (character != 0 && character != QChar::ReplacementCharacter)
            bytes.insert(character, uchar(byte));
    }
    return bytes;
}

} // namespace

std::optional<uchar> cp1254Byte(QChar character) {
    if (character.unicode() < 0x80)
        return uchar(character.unicode());
    static const QHash<char16_t, uchar> bytes = upperHalf();
    const auto found = bytes.constFind(character.unicode());
    if (found == bytes.cend())
        return std::nullopt;
    return *found;
}

} // namespace pelvano::rtf
