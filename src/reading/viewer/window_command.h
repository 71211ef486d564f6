#pragma once

#include <span>

namespace pelvano::reading {

// Every command a feature brings into a window. A window shows the commands its profile
// names; a command without a handler stays visible and disabled.
enum class WindowCommand {
    // The window's own: pane layouts and the favourites list.
    ShowTree,
    ShowList,
    ShowBoth,
    FullPage,
    ShowFavourites,
    // Brought by features.
    PrintPreview,
    Export,
    Mail,
    AddFavourite,
    RemoveFavourite,
    RemoveAllFavourites,
    Search,
    StopSearch,
    ClearSearchHistory,
    AddWord,
    Settings,
    StoreEntry,
    DeleteEntry,
    Replace,
    ReplaceAll,
    ReplaceList,
    InsertPicture,
    StoreWorkingFile,
    DeleteWorkingFile,
};

// Where a window shows a command; each place is built from the window's table in its order.
enum class CommandPlace {
    TopBar,         // large buttons
    SearchBar,      // the search button's drop-down
    HeaderBar,      // the working-files store button above the viewer
    FavouritesMenu, // "Popüler İşlemler"
    SearchHistoryMenu,
    MenuBar,        // a command of the menu bar itself
    FileMenu,       // the working-files window's delete menu
    MaintenanceBar, // the editors' hidden tool bar
};

// How one window presents a command in one place: the control's objectName, its caption
// (menus) or hint (buttons), its shortcut and, for buttons, a standard picture
// (QStyle::StandardPixmap). Empty texts are left unset.
struct CommandLook {
    WindowCommand command;
    CommandPlace place;
    const char* name = "";
    const char* caption = "";
    const char* hint = "";
    const char* shortcut = "";
    int picture = 0;
};

// The look of the command in that place of a window's table; null when the window does not
// offer it there.
const CommandLook* findLook(std::span<const CommandLook> looks, WindowCommand command,
                            CommandPlace place);

} // namespace pelvano::reading
