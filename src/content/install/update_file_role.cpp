/*
 * Maps an archive of the update list to the catalogue row that reads it and the password it is
 * read with.
 */
#include "update_file_role.h"

#include "password_roles.h"

namespace pelvano::content {

const CategoryDescriptor* updateFileCategory(const QString& bareArchiveName) {
    for (const Section section : kReadingSections) {
        if (const CategoryDescriptor* row = categoryByArchive(section, bareArchiveName))
            return row;
    }
    return nullptr;
}

std::optional<PasswordRole> updateFilePasswordRole(const QString& bareArchiveName) {
    // Checked before any catalogue lookup, so start-page archives get their role whether or not a
    // category row names them.
    if (isStartPageArchive(bareArchiveName))
        return PasswordRole::StartPage;
    if (const CategoryDescriptor* row = updateFileCategory(bareArchiveName))
        return archivePasswordRole(row->section, bareArchiveName);
    return std::nullopt;
}

} // namespace pelvano::content
