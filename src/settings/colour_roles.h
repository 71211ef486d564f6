#pragma once

#include "reading/window/colour_targets.h"

namespace pelvano::settings {

// What a control is coloured as; each window gives its own table of controls by role.
using ColourRole = reading::ColourRole;

} // namespace pelvano::settings
