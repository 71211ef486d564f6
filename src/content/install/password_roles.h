#pragma once

#include "content/catalogue/section.h"
#include "install_settings.h"

#include <QString>

namespace pelvano::content {

inline constexpr const char* kStartPageArchive = "basla.dan";
inline constexpr const char* kSecondStartPageArchive = "basla1.dan";
inline constexpr const char* kStartPageEntry = "basla";
inline constexpr const char* kWorkingFilesArchive = "aa.dan";

// The password a section window reads its own category and favourites archives with.
PasswordRole contentPasswordRole(Section section);
// The password of any archive a window touches: the start-page archives use the start
// page password, the working files the section password, an archive of another section's
// catalogue that section's own, all others the window's own.
PasswordRole archivePasswordRole(Section section, const QString& bareArchiveName);
bool isStartPageArchive(const QString& bareArchiveName);

} // namespace pelvano::content
