#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QTextFormat>

// Items the reader keeps as the RTF they came as: objects, and pictures the document cannot
// show. Each is one image in the document whose format holds the item's original group,
// braces included; the writer writes that group back in the image's place, byte for byte.
namespace pelvano::rtf {

inline constexpr int kKeptGroupProperty = QTextFormat::UserProperty + 0x7274;

// The group whose bytes from its first control word through its closing brace are `tail`.
inline QByteArray keptGroup(QByteArrayView tail) {
    QByteArray group;
    group.reserve(tail.size() + 1);
    group.append('{');
    group.append(tail);
    return group;
}

} // namespace pelvano::rtf
