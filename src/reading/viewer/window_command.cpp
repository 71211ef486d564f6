/*
 * Finds the look of one command in one place of a window's table.
 */
#include "window_command.h"

#include <algorithm>

namespace pelvano::reading {

const CommandLook* findLook(std::span<const CommandLook> looks, WindowCommand command,
                            CommandPlace place) {
    const auto found = std::ranges::find_if(looks, [&](const CommandLook& look) {
        return look.command == command && look.place == place;
    });
    // If the table lists the pair twice, the first entry wins.
    return found == looks.end() ? nullptr : &*found;
}

} // namespace pelvano::reading
