#include "browser/category_listing.h"

#include "content/archive/content_archive.h"

namespace pelvano::browser {

std::optional<CategoryListing> listCategory(content::ContentArchive& archive,
                                            const content::CategoryDescriptor& row) {
    if (!archive.OpenArchive(row.archiveName()))
        return std::nullopt;
    return content::orderCategoryTitles(archive.ListEntries(), row.order);
}

} // namespace pelvano::browser
