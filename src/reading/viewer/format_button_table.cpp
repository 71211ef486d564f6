/*
 * Holds the formatting bar's twelve buttons as one constant table in bar order. Undo and redo have
 * group 0 and are not exclusive. The four alignment buttons share group 2, with allUp false so one
 * always stays down, and their tags feed alignmentForTag: left 0, centre 2, right 1, justify 3.
 * Superscript and subscript share group 3 and may both be up.
 */
#include "format_button_table.h"

#include <array>

namespace pelvano::reading {

namespace {

using C = FormatCommand;
using P = FormatPicture;

// clang-format off
constexpr std::array<FormatButtonSpec, 12> kButtons{{
    // name             caption        hint            group allUp  tag  command     picture
    {"BoldBtn",        "Bold",        "Kalın",        5,    true,  -1, C::Bold,      P::Bold},
    {"ItalicBtn",      "Italic",      "İtalik",       6,    true,  -1, C::Italic,    P::Italic},
    {"UnderlineBtn",   "Underline",   "Altıçizgili",  7,    true,  -1, C::Underline, P::Underline},
    {"UndoBtn",        "UndoBtn",     "Geri Al",      0,    false, -1, C::Undo,      P::Undo},
    {"RedoBtn",        "RedoBtn",     "İleri Al",     0,    false, -1, C::Redo,      P::Redo},
    {"LeftBtn",        "Align Left",  "Sola Dayalı",  2,    false,  0, C::Align,     P::AlignLeft},
    {"CenterBtn",      "Center",      "Ortala",       2,    false,  2, C::Align,     P::AlignCenter},
    {"RightBtn",       "Align Right", "Sağ Dayalı",   2,    false,  1, C::Align,     P::AlignRight},
    {"JustifyBtn",     "Justify",     "Eşitle",       2,    false,  3, C::Align,     P::Justify},
    {"SuperscriptBtn", "Superscript", "Üstel",        3,    true,  -1, C::Script,    P::Superscript},
    {"SubscriptBtn",   "Subscript",   "Alta",         3,    true,  -1, C::Script,    P::Subscript},
    {"BulletsBtn",     "Bullets",     "İşaret",       4,    true,  -1, C::Bullets,   P::Bullets},
}};
// clang-format on

} // namespace

// The span points into static storage and stays valid for the whole run.
std::span<const FormatButtonSpec> formatButtons() {
    return kButtons;
}

} // namespace pelvano::reading
