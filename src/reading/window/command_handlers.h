#pragma once

#include "reading/viewer/window_command.h"

#include <functional>
#include <map>

namespace pelvano::reading {

class WindowAccess;

// The handlers the features supply, by command. The window factory gives one set to every
// window; a window binds the commands it shows to the handlers present here.
class CommandHandlers {
public:
    using Handler = std::function<void(WindowAccess& window)>;

    // A later handler of the same command replaces the earlier one.
    void add(WindowCommand command, Handler handler);
    // Null when no feature handles the command.
    const Handler* find(WindowCommand command) const;

private:
    std::map<WindowCommand, Handler> handlers_;
};

} // namespace pelvano::reading
