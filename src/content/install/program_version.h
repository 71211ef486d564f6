#pragma once

namespace pelvano::content {

// The program's version as the status bar, the about box, the update window and printed
// pages show it.
inline constexpr const char* kVersionText = " Version: 5.6 Guncelleme: 0";

} // namespace pelvano::content
