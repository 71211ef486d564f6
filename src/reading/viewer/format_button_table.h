#pragma once

#include <span>

namespace pelvano::reading {

enum class FormatCommand { Bold, Italic, Underline, Undo, Redo, Align, Script, Bullets };
enum class FormatPicture {
    Bold,
    Italic,
    Underline,
    Undo,
    Redo,
    AlignLeft,
    AlignCenter,
    AlignRight,
    Justify,
    Superscript,
    Subscript,
    Bullets
};

// One button of the formatting bar. Buttons of one group (group > 0) are mutually exclusive;
// allUpAllowed lets the last one of its group be released. tag < 0: the button has none.
struct FormatButtonSpec {
    const char* name;
    const char* caption;
    const char* hint;
    int group;
    bool allUpAllowed;
    int tag;
    FormatCommand command;
    FormatPicture picture;
};

// The buttons in bar order.
std::span<const FormatButtonSpec> formatButtons();

} // namespace pelvano::reading
