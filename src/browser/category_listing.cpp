#include "browser/category_listing.h"

#include "content/content_archive.h"
#include "content/title_order.h"

namespace pelvano::browser {

CategoryListing orderCategoryTitles(QStringList entryNames, content::ListOrder order) {
    CategoryListing listing;
    content::sortTitles(entryNames);
    if (entryNames.isEmpty()) {
        listing.titles = std::move(entryNames);
        return listing;
    }
    const QString smallest = entryNames.front();
    if (order != content::ListOrder::Sorted)
        content::reorderDescending(entryNames);
    listing.openedRow = order == content::ListOrder::OpenFirstThenDescending
                            ? static_cast<int>(entryNames.indexOf(smallest))
                            : 0;
    listing.titles = std::move(entryNames);
    return listing;
}

std::optional<CategoryListing> listCategory(content::ContentArchive& archive,
                                            const content::CategoryDescriptor& row) {
    if (!archive.OpenArchive(row.archiveName()))
        return std::nullopt;
    return orderCategoryTitles(archive.ListEntries(), row.order);
}

} // namespace pelvano::browser
