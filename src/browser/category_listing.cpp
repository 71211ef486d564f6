/*
 * Lists the archive of a category row in the row's title order, and returns nothing only when the
 * archive cannot be opened.
 */
#include "browser/category_listing.h"

#include "content/archive/content_archive.h"

namespace pelvano::browser {

std::optional<CategoryListing> listCategory(content::ContentArchive& archive,
                                            const content::CategoryDescriptor& row) {
    if (!archive.openArchive(row.archiveName()))
        return std::nullopt;
    return content::orderCategoryTitles(archive.listEntries(), row.order);
}

} // namespace pelvano::browser
