#pragma once

#include "reading/viewer/window_command.h"

#include <span>

namespace pelvano::collections {

// The working-files window's commands and where it shows them: its top bar, the store
// button beside the name field and the delete menu.
std::span<const reading::CommandLook> workingFilesCommands();

} // namespace pelvano::collections
