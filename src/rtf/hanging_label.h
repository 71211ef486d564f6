#pragma once

#include <QTextFormat>

// A list item whose first line hangs left of its other lines (\fi below 0, as the rich-edit
// control writes bullets and numbers) has its label in the hanging part and the text of every
// line at the left indent (\li). The reader gives such an item no first-line indent, so that
// its wrapped lines stand under its first line's text, and counts its list's indent into the
// left indent; the block keeps the first-line indent (pixels) under this property, and the
// writer writes \fi and \li back from it.
namespace pelvano::rtf {

inline constexpr int kHangingLabelProperty = QTextFormat::UserProperty + 0x686c;

} // namespace pelvano::rtf
