#pragma once

#include "central_directory.h"

#include <QString>

namespace pelvano::content {

// The title an entry stands for: the UTF-8 flag means UTF-8; names from DOS, HPFS and
// (with version 50) NTFS hosts are in OEM code page 857; all others are code page 1254.
QString decodeEntryName(const CentralRecord& record);

// Characters that a list or a message cannot show as they are: the C0 and C1 controls, DEL,
// and the line and paragraph separators.
bool isControlCharacter(QChar character);
bool hasControlCharacter(const QString& text);
// A title holding one of them cannot become an entry name, except a C1 control that stands
// for a byte code page 1254 leaves undefined: such an entry, written by another program,
// must stay replaceable under the name it lists with.
bool hasControlCharacterBarredFromNames(const QString& text);

// The text with each control character written as an escape, so that one title or one
// message stays one line and no terminal sequence reaches the screen: \t, \n and \r, else
// \xHH up to U+00FF and \uHHHH above (lower-case hex digits). A backslash stays as it is, so
// that a listed name without control characters is the name itself.
QString escapeControlCharacters(const QString& text);

} // namespace pelvano::content
