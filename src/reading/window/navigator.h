#pragma once

#include "content/catalogue/section.h"

namespace pelvano::reading {

// The navigation actions a section window asks of the application shell.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void ReturnToLauncher() = 0;
    virtual void SwitchSection(content::Section section) = 0;
    virtual void ExitProgram() = 0;
    virtual void OpenHelp() = 0;
    virtual void ShowAbout() = 0;
    // Shows the appearance settings dialog for the section's window.
    virtual void ShowSettings(content::Section section) = 0;
};

} // namespace pelvano::reading
