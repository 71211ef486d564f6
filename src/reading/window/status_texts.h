#pragma once

#include "content/catalogue/catalogue.h"
#include "content/install/install_settings.h"

#include <QString>

namespace pelvano::reading {

// The status text of a loaded category: banner, "   -   ", the row's status text.
QString categoryStatusText(const content::InstallSettings& settings,
                           const content::CategoryDescriptor& row);
// The status text of a new window: banner with telephone, a blank, the version text.
QString windowStartStatusText(const content::InstallSettings& settings);
// The message of an archive whose directory cannot be read.
QString couldNotOpenText(const QString& archiveName);

} // namespace pelvano::reading
