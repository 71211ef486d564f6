#pragma once

#include "content/catalogue/section.h"

#include <QString>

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
    // The whole-library search window, its query box holding `text`.
    virtual void openLibrarySearch(const QString& text) = 0;
};

} // namespace pelvano::reading
