#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace pelvano::content {

// An ASCII-compatible single-byte code page: bytes below 0x80 are ASCII, the upper half is
// taken from a real converter (Qt's ICU codecs, or glibc iconv where Qt has none) rather
// than typed in by hand. Both directions are one table lookup. Immutable once built, so one
// object serves every thread.
class SingleByteCodePage {
public:
    // converterName as ICU and iconv know it, for example "windows-1254" or "IBM857".
    // Empty when neither converter knows the name.
    static std::optional<SingleByteCodePage> fromConverter(const char* converterName);
    // The same, through glibc iconv only.
    static std::optional<SingleByteCodePage> fromIconv(const char* converterName);

    QString decode(QByteArrayView bytes) const;
    // Characters the code page lacks become '?'.
    QByteArray encode(QStringView text) const;
    bool canEncode(QStringView text) const;
    // The character of one byte; U+FFFD where the converter defines none.
    QChar character(uchar byte) const { return QChar(characters_[byte]); }
    // Every byte's character, for decoders that run their own loop.
    const std::array<char16_t, 256>& characters() const { return characters_; }
    // The byte that stands for the character, when the code page has one.
    std::optional<uchar> byteOf(QChar character) const {
        const char16_t unit = character.unicode();
        if (unit < 0x80)
            return uchar(unit);
        if (unit < upperBytes_.size() && upperBytes_[unit] != 0)
            return upperBytes_[unit];
        return std::nullopt;
    }

private:
    using UpperHalf = std::array<char16_t, 128>;
    static std::optional<SingleByteCodePage> fromQt(const char* converterName);
    explicit SingleByteCodePage(const UpperHalf& upperHalf);

    std::array<char16_t, 256> characters_{};
    // The upper half inverted, indexed by character up to the highest one it holds; 0 marks
    // a character without a byte.
    std::vector<uchar> upperBytes_;
};

} // namespace pelvano::content
