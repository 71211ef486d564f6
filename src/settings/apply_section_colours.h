#pragma once

#include "content/catalogue/section.h"
#include "settings/colour_roles.h"

namespace pelvano::settings {

class AppearanceSettings;

// Gives each control of a window's table the colour of its role: the viewer, tree and list as
// their background, bars and title pieces as their filled background, the window as its
// background. The bars the table keeps are filled with the colour they show now, so that a
// colour given to the window does not show through them.
void applySectionColours(content::Section section, const reading::ColourTargets& targets,
                         const AppearanceSettings& colours);

} // namespace pelvano::settings
