/*
 * Lists the viewer's five standard context-menu items in menu order, each with object name, text
 * and shortcut, and decides from a window's options which of them it carries.
 */
#include "viewer_commands.h"

#include "document_viewer.h"

#include <array>

namespace pelvano::reading {

namespace {

constexpr std::array<ViewerCommandSpec, 5> kCommands{{
    {ViewerCommand::Copy, "EditCopy", "Kopyala", "Ctrl+C"},
    {ViewerCommand::SelectAll, "EditSelectAll", "Tümünü Seç", "Ctrl+A"},
    {ViewerCommand::Paste, "EditPaste", "Yapıştır", "Ctrl+V"},
    {ViewerCommand::Find, "SearchFind", "Bul...", "Ctrl+F"},
    {ViewerCommand::FindNext, "SearchFindNext", "Sonrakini Bul", "F3"},
}};

} // namespace

std::span<const ViewerCommandSpec> viewerCommands() {
    return kCommands;
}

bool hasViewerCommand(const ViewerOptions& options, ViewerCommand command) {
    // Copy and Select All are always present; Paste depends on hasPasteCommand; Find and Find Next
    // both depend on hasFindCommand.
    switch (command) {
    case ViewerCommand::Paste:
        return options.hasPasteCommand;
    case ViewerCommand::Find:
    case ViewerCommand::FindNext:
        return options.hasFindCommand;
    case ViewerCommand::Copy:
    case ViewerCommand::SelectAll:
        return true;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

} // namespace pelvano::reading
