#pragma once

#include "browser/section_profile.h"

#include <functional>

class QMenuBar;

namespace pelvano::browser {

struct SectionMenuHandlers {
    std::function<void(const content::CategoryDescriptor&)> loadCategory;
    std::function<void(content::NavigationAction, content::Section)> navigate;
};

// Fills the menu bar: the category menu from the catalogue, "Diğer Bölümler", the
// favourites menu, help, search history, settings and close. Commands of features the
// window does not offer yet are shown disabled.
void buildSectionMenus(QMenuBar& bar, const SectionProfile& profile,
                       const SectionMenuHandlers& handlers);

} // namespace pelvano::browser
