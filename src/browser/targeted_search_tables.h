#pragma once

#include "content/section.h"

#include <span>

// The category commands of a reading window's search drop-down and the edit entries that end
// it. Captions are UTF-8 literals kept exactly as shown, blanks included.
namespace pelvano::browser {

struct TargetedSearch {
    // Sub-menus from the drop-down down to the command, outermost first; nullptr past the
    // last one. A sub-menu appears where its first command is listed.
    const char* subMenus[2];
    const char* caption;
    const char* archive; // the archive of the category the command loads and searches
    const char* hint;    // nullptr when the command has none
};

enum class EditCommand { Separator, Paste, Copy, SelectAll };

struct EditEntry {
    EditCommand command;
    const char* caption; // nullptr for a separator
};

struct TargetedSearchMenu {
    std::span<const TargetedSearch> searches; // in the drop-down's order
    std::span<const EditEntry> editEntries;   // after the searches, in order
};

// The drop-down of one of the four reading sections; empty for the working files.
TargetedSearchMenu targetedSearchMenu(content::Section section);

// The tax window's searches, the longest table, kept in a file of its own.
std::span<const TargetedSearch> taxTargetedSearches();

} // namespace pelvano::browser
