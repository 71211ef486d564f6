#pragma once

#include "browser/section_profile.h"

#include <functional>

class QMenuBar;

namespace pelvano::reading {
class CommandBinder;
}

namespace pelvano::browser {

struct SectionMenuHandlers {
    std::function<void(const content::CategoryDescriptor&)> loadCategory;
    std::function<void(content::NavigationAction, content::Section)> navigate;
    const reading::CommandBinder* commands = nullptr;
};

// Fills the menu bar: the category menu from the catalogue, "Diğer Bölümler", the
// favourites menu, help, search history, settings and close. The favourites, history and
// settings commands come from the window's command table.
void buildSectionMenus(QMenuBar& bar, const SectionProfile& profile,
                       const SectionMenuHandlers& handlers);

} // namespace pelvano::browser
