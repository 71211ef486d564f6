#pragma once

#include "content/catalogue.h"

#include <functional>

class QMenuBar;

namespace pelvano::collections {

struct WorkingFilesMenuHandlers {
    std::function<void(content::NavigationAction, content::Section)> navigate;
    std::function<void()> closeWindow;
};

// The working-files window's menu bar: other sections, help, deleting a working file and
// leaving. Deleting is not offered yet and is shown disabled.
void buildWorkingFilesMenus(QMenuBar& bar, const WorkingFilesMenuHandlers& handlers);

} // namespace pelvano::collections
