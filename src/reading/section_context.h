#pragma once

#include "content/install_settings.h"

#include <QString>

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::reading {

class CommandHandlers;
class Navigator;
class RunNotices;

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
};

} // namespace pelvano::reading
