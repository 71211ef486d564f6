#pragma once

#include "content/catalogue/section.h"

namespace pelvano::reading {

// The navigation actions a section window asks of the application shell.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void returnToLauncher() = 0;
    virtual void switchSection(content::Section section) = 0;
    virtual void exitProgram() = 0;
    virtual void openHelp() = 0;
    virtual void showAbout() = 0;
    // Shows the appearance settings dialog for the section's window.
    virtual void showSettings(content::Section section) = 0;
};

} // namespace pelvano::reading
