#pragma once

#include "content/section.h"
#include "support/fixture_library.h"

namespace pelvano::browser {
class SectionWindow;
}

namespace pelvano::browser::testing {

// A window on the fixture library; the window deletes itself when closed.
SectionWindow* openWindow(pelvano::testing::FixtureLibrary& library, content::Section section);

} // namespace pelvano::browser::testing
