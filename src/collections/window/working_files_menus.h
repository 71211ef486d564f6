#pragma once

#include "content/catalogue/catalogue.h"

#include <functional>

class QMenuBar;

namespace pelvano::reading {
class CommandBinder;
}

namespace pelvano::collections {

struct WorkingFilesMenuHandlers {
    std::function<void(content::NavigationAction, content::Section)> navigate;
    std::function<void()> closeWindow;
    const reading::CommandBinder* commands = nullptr;
};

// The working-files window's menu bar: other sections, help, deleting a working file and
// leaving. Deleting is the window's delete command.
void buildWorkingFilesMenus(QMenuBar& bar, const WorkingFilesMenuHandlers& handlers);

} // namespace pelvano::collections
