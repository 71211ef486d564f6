/*
 * Opens the working-files archive through the given ContentArchive and returns its entry names
 * ordered by sortTitles, or nothing when the archive cannot be opened.
 */
#include "collections/working_files_listing.h"

#include "content/content_archive.h"
#include "content/password_roles.h"
#include "content/title_order.h"

namespace pelvano::collections {

std::optional<QStringList> listWorkingFiles(content::ContentArchive& archive) {
    if (!archive.OpenArchive(QString::fromLatin1(content::kWorkingFilesArchive)))
        return std::nullopt;
    QStringList names = archive.ListEntries();
    content::sortTitles(names);
    return names;
}

} // namespace pelvano::collections
