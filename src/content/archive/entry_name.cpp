/*
 * Turns raw entry names into titles and guards titles going the other way. decodeEntryName picks
 * UTF-8, code page 857 or code page 1254 from the UTF-8 flag and the record's host and version.
 * The control-character tests decide what a name may hold and how a title is escaped for display.
 */
#include "entry_name.h"

#include "content/codepage/codepage.h"

#include <algorithm>
#include <array>
#include <optional>

namespace pelvano::content {

namespace {

// Hosts whose archivers stored names in the OEM code page, by the raw host byte of
// "version made by" (libzip's ZIP_OPSYS_* numbering differs). No version: any version.
struct OemNameHost {
    quint8 host;
    // When empty, any version of the host matches.
    std::optional<quint8> version;
};

constexpr std::array kOemNameHosts{
    OemNameHost{0, std::nullopt}, // MS-DOS, FAT
    OemNameHost{6, std::nullopt}, // HPFS
    OemNameHost{11, quint8(50)},  // NTFS, as written by the archiver the content comes from
};

bool hasOemName(const CentralRecord& record) {
    for (const OemNameHost& oem : kOemNameHosts) {
        if (record.host() == oem.host && (!oem.version || record.version() == *oem.version))
            return true;
    }
    return false;
}

} // namespace

QString decodeEntryName(const CentralRecord& record) {
    if (record.place.flags & kUtf8NameFlag)
        return QString::fromUtf8(record.rawName);
    if (hasOemName(record))
        return fromCp857(record.rawName);
    return fromCp1254(record.rawName);
}

bool isControlCharacter(QChar character) {
    switch (character.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool hasControlCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), isControlCharacter);
}

bool hasControlCharacterBarredFromNames(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar character) {
        const char16_t code = character.unicode();
        // A C1 code that code page 1254 decodes back to itself marks a byte the code page leaves
        // undefined. Such a code passes, while a tab or line break is still barred.
        const bool undefinedCp1254Byte =
            code >= 0x80 && code <= 0x9f && fromCp1254(QByteArray(1, char(code))) == character;
        return isControlCharacter(character) && !undefinedCp1254Byte;
    });
}

QString escapeControlCharacters(const QString& text) {
    if (!hasControlCharacter(text))
        return text;
    QString escaped;
    // Eight spare places absorb a few escapes before the string must grow.
    escaped.reserve(text.size() + 8);
    for (const QChar character : text) {
        if (!isControlCharacter(character))
            escaped.append(character);
        else if (character == u'\t')
            escaped.append(u"\\t");
        else if (character == u'\n')
            escaped.append(u"\\n");
        else if (character == u'\r')
            escaped.append(u"\\r");
        else if (character.unicode() <= 0xff)
            escaped.append(
                QStringLiteral("\\x%1").arg(uint(character.unicode()), 2, 16, QLatin1Char('0')));
        else
            escaped.append(
                QStringLiteral("\\u%1").arg(uint(character.unicode()), 4, 16, QLatin1Char('0')));
    }
    return escaped;
}

} // namespace pelvano::content
