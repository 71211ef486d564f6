#pragma once

#include "content/install/install_settings.h"

namespace pelvano::tool {

// Settings for a new demo library: invented maker texts, a local update address and three
// passwords of the installation's forms, drawn afresh for every library so that no
// password is built into the tool.
content::InstallSettings::Values newDemoSettings();

} // namespace pelvano::tool
