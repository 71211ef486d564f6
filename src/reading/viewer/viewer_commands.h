#pragma once

#include <span>

namespace pelvano::reading {

struct ViewerOptions;

enum class ViewerCommand { Copy, SelectAll, Paste, Find, FindNext };

// One standard item of the viewer's context menu, with its key.
struct ViewerCommandSpec {
    ViewerCommand command;
    const char* objectName;
    const char* text;
    const char* shortcut;
};

// The standard items in menu order.
std::span<const ViewerCommandSpec> viewerCommands();
// Whether a window with these options carries the command.
bool hasViewerCommand(const ViewerOptions& options, ViewerCommand command);

} // namespace pelvano::reading
