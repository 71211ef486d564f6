#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace pelvano::content {

// An ASCII-compatible single-byte code page, its upper half taken from a real converter
// (Qt's ICU codecs, or glibc iconv where Qt has none) rather than typed in by hand.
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
    QChar character(uchar byte) const { return table_[byte]; }

private:
    using UpperHalf = std::array<char16_t, 128>;
    static std::optional<SingleByteCodePage> fromQt(const char* converterName);
    explicit SingleByteCodePage(const UpperHalf& upperHalf);

    std::array<QChar, 256> table_{};
    QHash<char16_t, uchar> bytes_;
};

} // namespace pelvano::content
