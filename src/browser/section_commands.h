#pragma once

#include "browser/section_profile.h"
#include "reading/viewer/window_command.h"

#include <span>

namespace pelvano::browser {

// The commands of a reading window and where it shows them, made from its profile's names
// and captions: top bar, search button, working-files store, favourites and history menus,
// settings and the editors' tool bar.
std::span<const reading::CommandLook> sectionCommands(const SectionProfile& profile);

} // namespace pelvano::browser
