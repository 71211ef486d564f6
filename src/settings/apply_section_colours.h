#pragma once

#include "content/catalogue/section.h"
#include "settings/colour_roles.h"

#include <span>

class QWidget;

namespace pelvano::settings {

class AppearanceSettings;

// Gives each control of the window named in `targets` the colour of its role: the viewer,
// tree and list as their background, bars and title pieces as their filled background, the
// window as its background. Of the window's own menu bar, tool bars and status bar, those not
// named keep the colour they had. A name the window lacks colours nothing.
void ApplySectionColours(QWidget& window, content::Section section,
                         std::span<const ColourTarget> targets, const AppearanceSettings& colours);

} // namespace pelvano::settings
