#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>

#include <optional>

// The INI files of the program folder: pelvano.ini, the appearance settings, a signing key.
//
// They are written by hand and by the Windows program's profile functions, and are read the
// way those functions read them: section and key names compare without case, and of a key
// given twice in a section the first counts. So a file that works there works here.
//
// What the stored files need besides: lines end in CRLF or LF; a UTF-8 byte-order mark before
// the first line is passed over (editors put one in); blanks around names and values are
// dropped; a line starting with ';' or '#' is a comment; a section line is "[name]", and what
// follows its ']' is ignored; a section given twice adds its keys to the first; keys before
// the first section line belong to the section "" (a signing key file has no section). Values
// are the bytes as stored: each file has its own encoding, which its reader applies.
namespace pelvano::content {

class IniValues {
public:
    explicit IniValues(QByteArrayView text);

    // The value of the key in the section; nothing when the section holds no such key.
    std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;
    // Whether the section holds any key at all.
    bool hasKeys(QByteArrayView section) const;

private:
    // Keys by lower-case section name, then by lower-case key.
    QHash<QByteArray, QHash<QByteArray, QByteArray>> sections_;
};

// The text with each key of the section set, read back by IniValues as given: the line of an
// existing key is replaced in place, a missing key is added at the end of the first such
// section, a missing section at the end of the text. Every other line stays byte for byte;
// added lines end like the text's lines (CRLF for an empty text).
QByteArray writeIniSection(QByteArrayView text, QByteArrayView section,
                           const QList<QPair<QByteArray, QByteArray>>& values);

} // namespace pelvano::content
