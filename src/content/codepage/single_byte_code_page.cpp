/*
 * Builds a 256-entry byte-to-UTF-16 table for an ASCII-compatible code page. Each upper-half byte
 * is decoded through Qt's QStringDecoder, with iconv as the fallback when Qt lacks the converter.
 * A reverse table from characters to bytes is derived from it. decode and encode then cost one
 * lookup per unit: encode writes '?' for a missing character, and canEncode reports whether every
 * unit has a byte.
 */
#include "single_byte_code_page.h"

#include <QStringDecoder>

#include <iconv.h>

#include <algorithm>

namespace pelvano::content {

namespace {

// Marks a byte without a character; such bytes are also left out of the reverse table.
constexpr char16_t kUndefined = u'\uFFFD';

// One byte through iconv; iconv refuses the bytes the code page leaves undefined.
char16_t iconvCharacter(iconv_t converter, uchar byte) {
    char in = static_cast<char>(byte);
    char16_t out = kUndefined;
    char* inPointer = &in;
    char* outPointer = reinterpret_cast<char*>(&out);
    size_t inLeft = 1;
    size_t outLeft = sizeof(out);
    // Resets the converter's state before each byte, so no earlier byte affects this one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    // On a refused byte, U+FFFD is returned instead of whatever out held.
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1))
        return kUndefined;
    return out;
}

} // namespace

SingleByteCodePage::SingleByteCodePage(const UpperHalf& upperHalf) {
    // The lower half maps each byte to itself.
    for (int byte = 0; byte < 256; ++byte)
        characters_[byte] = byte < 128 ? char16_t(byte) : upperHalf[byte - 128];
    // The first byte of a character wins, as a converter encodes it.
    for (int byte = 0xff; byte >= 0x80; --byte) {
        const char16_t unit = characters_[byte];
        if (unit < 0x80 || unit == kUndefined)
            continue;
        // The vector grows to the highest character plus one; 0 can mark "no byte" because every
        // stored byte is at least 0x80.
        if (unit >= upperBytes_.size())
            upperBytes_.resize(std::size_t(unit) + 1, 0);
        upperBytes_[unit] = uchar(byte);
    }
}

std::optional<SingleByteCodePage> SingleByteCodePage::fromConverter(const char* converterName) {
    if (auto page = fromQt(converterName))
        return page;
    return fromIconv(converterName);
}

std::optional<SingleByteCodePage> SingleByteCodePage::fromQt(const char* converterName) {
    QStringDecoder decoder(converterName);
    if (!decoder.isValid())
        return std::nullopt;
    UpperHalf upper{};
    for (int byte = 128; byte < 256; ++byte) {
        const char single = static_cast<char>(byte);
        const QString decoded = decoder.decode(QByteArrayView(&single, 1));
        // A byte decoding to no unit or to more than one counts as undefined.
        upper[byte - 128] = decoded.size() == 1 ? decoded.front().unicode() : kUndefined;
    }
    return SingleByteCodePage(upper);
}

std::optional<SingleByteCodePage> SingleByteCodePage::fromIconv(const char* converterName) {
    iconv_t converter = iconv_open("UTF-16LE", converterName);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    UpperHalf upper{};
    for (int byte = 128; byte < 256; ++byte)
        upper[byte - 128] = iconvCharacter(converter, uchar(byte));
    iconv_close(converter);
    return SingleByteCodePage(upper);
}

QString SingleByteCodePage::decode(QByteArrayView bytes) const {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    // One output unit per byte, so decoded text has exactly as many units as bytes.
    for (char byte : bytes)
        *out++ = QChar(characters_[uchar(byte)]);
    return text;
}

QByteArray SingleByteCodePage::encode(QStringView text) const {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar character : text)
        *out++ = char(byteOf(character).value_or(uchar('?')));
    return bytes;
}

bool SingleByteCodePage::canEncode(QStringView text) const {
    return std::ranges::all_of(text,
                               [this](QChar character) { return byteOf(character).has_value(); });
}

} // namespace pelvano::content
