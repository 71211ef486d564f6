#include "window_fixture.h"

#include "browser/section_window.h"

namespace pelvano::browser::testing {

SectionWindow* openWindow(pelvano::testing::FixtureLibrary& library, content::Section section) {
    return new SectionWindow(section, library.context());
}

} // namespace pelvano::browser::testing
