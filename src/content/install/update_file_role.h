#pragma once

#include "content/catalogue/catalogue.h"
#include "install_settings.h"

#include <QString>

#include <optional>

namespace pelvano::content {

// The category row of a reading section that reads an archive of the update list; nullptr for
// the start-page archive and for names no section reads.
const CategoryDescriptor* updateFileCategory(const QString& bareArchiveName);
// The password an archive of the update list is read with: that of the section whose
// category rows name it, the start page's for the start-page archive. Nothing for a name no
// section reads.
std::optional<PasswordRole> updateFilePasswordRole(const QString& bareArchiveName);

} // namespace pelvano::content
