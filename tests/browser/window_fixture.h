#pragma once

#include "content/catalogue/section.h"
#include "support/fixture_library.h"
#include "support/rtf_fixtures.h"

namespace pelvano::browser {
class SectionWindow;
}

namespace pelvano::browser::testing {

// A window on the fixture library; the window deletes itself when closed.
SectionWindow* openWindow(pelvano::testing::FixtureLibrary& library, content::Section section);

using pelvano::testing::rtfText;

// Data rows named TForm1, TForm3, TForm4, TForm9 with their index 0 to 3 in the int column:
// the order of the tests' per-window tables.
void addReadingWindowRows(const char* column);

} // namespace pelvano::browser::testing
