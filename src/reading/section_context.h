#pragma once

#include "content/install_settings.h"

#include <QString>

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::reading {

class Navigator;

// What every section window is given by the application shell.
struct SectionContext {
    QString programFolder;
    const content::InstallSettings* settings = nullptr;
    Navigator* navigator = nullptr;
    dialogs::UserDialogs* dialogs = nullptr;
};

} // namespace pelvano::reading
