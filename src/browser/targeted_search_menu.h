#pragma once

#include "content/catalogue/catalogue.h"
#include "content/catalogue/section.h"

#include <functional>
#include <vector>

class QMenu;

namespace pelvano::browser {

struct TargetedSearch;

using CategoryCommand =
    std::function<void(const TargetedSearch&, const content::CategoryDescriptor&)>;

// Appends the category commands in this order, each in its sub-menus. A command hands its
// table entry and the catalogue row of its archive to chosen; a command whose archive has no
// row in the section's catalogue stays disabled.
void addCategoryCommands(QMenu& menu, content::Section section,
                         const std::vector<const TargetedSearch*>& searches,
                         const CategoryCommand& chosen);

// Appends the section's category commands and edit entries to the search drop-down, after
// the command that searches the category on screen. A category command hands the row of its
// archive to searchIn; a command whose archive has no row in the section's catalogue stays
// disabled. The edit entries act on the control that has the keyboard focus.
void addTargetedSearches(QMenu& menu, content::Section section,
                         std::function<void(const content::CategoryDescriptor&)> searchIn);

} // namespace pelvano::browser
