#pragma once

#include "reading/viewer/window_command.h"

#include <functional>
#include <map>
#include <vector>

namespace pelvano::reading {

class WindowAccess;
class WindowParts;

// The handlers the features supply, by command, and the parts they bring into a window. The
// window factory gives one set to every window; a window binds the commands it shows to the
// handlers present here and lets each feature put in its parts once it is built.
class CommandHandlers {
public:
    using Handler = std::function<void(WindowAccess& window)>;
    using PartsInstaller = std::function<void(WindowAccess& window, WindowParts& parts)>;

    // A later handler of the same command replaces the earlier one.
    void add(WindowCommand command, Handler handler);
    // Null when no feature handles the command.
    const Handler* find(WindowCommand command) const;

    // Installers run in the order they were added.
    void addParts(PartsInstaller install);
    void installParts(WindowAccess& window, WindowParts& parts) const;

private:
    std::map<WindowCommand, Handler> handlers_;
    std::vector<PartsInstaller> installers_;
};

} // namespace pelvano::reading
