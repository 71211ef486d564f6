#pragma once

namespace pelvano::browser {

// What the left panes show; in full page the viewer takes the whole width.
enum class PaneLayout { Tree, List, Both, FullPage };

} // namespace pelvano::browser
