#pragma once

#include "content/catalogue/section.h"
#include "content/install/install_settings.h"

#include <QString>

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::reading {

class CommandHandlers;
class Navigator;
class RunNotices;

// The editors' two arming marks of each section, both needed to open a window's editor mode.
// They belong to the run, not to a window: closing and reopening a window keeps them.
struct EditorMarks {
    struct Marks {
        bool armedA = false;
        bool armedB = false;
    };
    content::SectionArray<Marks> bySection;
    Marks& of(content::Section section) { return bySection[section]; }
};

// What every section window is given by the application shell.
struct SectionContext {
    QString programFolder;
    const content::InstallSettings* settings = nullptr;
    Navigator* navigator = nullptr;
    dialogs::UserDialogs* dialogs = nullptr;
    // The handlers of the features offered; null offers none, and their commands are shown
    // disabled.
    const CommandHandlers* commands = nullptr;
    // Shared by the run's windows; null shows a recurring message every time.
    RunNotices* notices = nullptr;
    // Shared by the run's windows; null keeps a window's marks only while it is open.
    EditorMarks* editorMarks = nullptr;
};

} // namespace pelvano::reading
