#pragma once

#include "content/catalogue/catalogue.h"

namespace pelvano::reading {

class Navigator;

// Hands one navigation action to the shell; the target matters only for a switch.
void performNavigation(Navigator& navigator, content::NavigationAction action,
                       content::Section target);

} // namespace pelvano::reading
