#pragma once

#include "content/catalogue/section.h"

#include <span>

namespace pelvano::app {

enum class LauncherAction {
    OpenSection,
    ExitProgram,
    ShowAbout,
    OpenHelp,
    OpenUpdateWindow,
    OpenLibrarySearch,
};

// One command of the launcher. The rows are in menu-bar order: a row with an item sits in
// the drop-down menu `menu`, a row without one is a command of the menu bar itself. A row
// with a button number is also offered by that navigation button (JvNavPanelButtonN).
struct LauncherCommand {
    const char* menu;
    const char* item;
    int button;
    const char* buttonCaption;
    const char* hint;
    LauncherAction action;
    content::Section section;
    bool enabled;
    const char* shortcut; // also on this key, or nullptr
};

std::span<const LauncherCommand> launcherCommands();

} // namespace pelvano::app
