#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>

// One section of an INI file, read and rewritten as bytes. Section and key names compare
// without case, lines may end in CRLF or LF, and blanks around names and values are dropped.
namespace pelvano::settings {

// The section's keys (lower case) and values; the first of a repeated key counts.
QHash<QByteArray, QByteArray> readIniSection(QByteArrayView text, QByteArrayView section);

// The text with each key set: an existing line of the key is replaced in place, a missing key
// is added at the end of the section, a missing section at the end of the text. Every other
// line stays byte for byte; added lines end like the text's lines (CRLF for an empty text).
QByteArray writeIniSection(QByteArrayView text, QByteArrayView section,
                           const QList<QPair<QByteArray, QByteArray>>& values);

} // namespace pelvano::settings
