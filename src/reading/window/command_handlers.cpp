/*
 * Stores the features' command handlers by command, plus a list of installers that put parts into
 * a window. A pointer returned by find stays valid through later additions to the map; adding a
 * handler for the same command again replaces the handler it points to. installParts runs the
 * installers in the order they were added.
 */
#include "command_handlers.h"

namespace pelvano::reading {

void CommandHandlers::add(WindowCommand command, Handler handler) {
    handlers_[command] = std::move(handler);
}

const CommandHandlers::Handler* CommandHandlers::find(WindowCommand command) const {
    const auto found = handlers_.find(command);
    return found == handlers_.end() ? nullptr : &found->second;
}

void CommandHandlers::addParts(PartsInstaller install) {
    installers_.push_back(std::move(install));
}

void CommandHandlers::installParts(WindowAccess& window, WindowParts& parts) const {
    for (const PartsInstaller& install : installers_)
        install(window, parts);
}

} // namespace pelvano::reading
