#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace pelvano::rtf {

// RTF bytes under construction. Control words get the delimiting space only when the
// following byte would otherwise be read as part of them, so the output stays as compact
// as the rich-edit control's.
class RtfOutput {
public:
    void controlWord(QByteArrayView word);
    void controlWord(QByteArrayView word, int parameter);
    // Control symbols, hex escapes and other bytes that end a preceding control word.
    void symbol(QByteArrayView bytes);
    void openGroup();
    void closeGroup();
    void lineBreak();
    // Text in code page 1254 (\'xx beyond ASCII), other characters as \uN? per UTF-16 unit.
    void text(QStringView text);
    void append(const RtfOutput& other);

    const QByteArray& bytes() const { return data; }

private:
    void plainByte(char byte);
    void hexByte(uchar byte);
    void unicodeUnit(char16_t unit);

    QByteArray data;
    bool delimiterPending = false;
};

} // namespace pelvano::rtf
