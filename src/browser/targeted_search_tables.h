#pragma once

#include "content/catalogue/section.h"

#include <span>
#include <vector>

// The category commands of a reading window's search drop-down and of its viewer's context
// menu, and the entries that end each menu. Captions are UTF-8 literals kept exactly as shown,
// blanks included.
namespace pelvano::browser {

struct TargetedSearch {
    // Sub-menus from the drop-down down to the command, outermost first; nullptr past the
    // last one. A sub-menu appears where its first command is listed.
    const char* subMenus[2];
    const char* caption;
    const char* archive; // the archive of the category the command loads and searches
    const char* hint;    // nullptr when the command has none
    // From the context menu: puts the selection into the search box as selected, where the
    // window would trim and fold it.
    bool takesSelectionAsIs = false;
    // In the context menu the command stands after the one listed next.
    bool afterNextInContextMenu = false;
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
// The category commands in the context menu's order.
std::vector<const TargetedSearch*> contextMenuSearches(content::Section section);

enum class ContextCommand { Separator, Find, AddWord, Copy, SelectAll, Paste };

struct ContextEntry {
    ContextCommand command;
    const char* caption;    // nullptr for a separator
    const char* hint;       // nullptr when the entry has none
    const char* objectName; // nullptr when the entry has none
};

// Which context commands refuse a selection shorter than two characters.
enum class SelectionCheck { None, FirstCommand, EveryCommand };

struct ContextCommandSpec {
    const char* caption;
    const char* objectName;
    const char* hint; // nullptr when the command has none
};

// The viewer's context menu: the command that searches the category on screen, the category
// commands, then the remaining entries.
struct ContextMenuTable {
    ContextCommandSpec firstCommand;
    bool separatorAfterFirst;
    SelectionCheck selectionCheck;
    const char* shortSelectionMessage;
    bool foldsSelection;         // trims and folds the selection before it enters the box
    bool addWordChecksSelection; // the word-adding command refuses a short selection too
    std::span<const ContextEntry> rest;
};

// The context menu of one of the four reading sections; nullptr for the working files.
const ContextMenuTable* contextMenuTable(content::Section section);

// The tax window's searches, the longest table, kept in a file of its own.
std::span<const TargetedSearch> taxTargetedSearches();

} // namespace pelvano::browser
