#pragma once

#include "content/catalogue.h"

#include <QStringList>

#include <optional>

namespace pelvano::content {
class ContentArchive;
}

namespace pelvano::browser {

// A category's document list in the order it is shown, and the row opened first.
struct CategoryListing {
    QStringList titles;
    int openedRow = -1; // -1 for an empty list
};

// Puts archive entry names into the row's list order. The list keeps itself sorted;
// descending rows are then reordered; the one row that opens its first entry before
// reordering keeps that (smallest) title as the opened one, wherever it ends up.
CategoryListing orderCategoryTitles(QStringList entryNames, content::ListOrder order);

// Opens the row's archive and lists it; nothing when the archive cannot be read (a missing
// archive is an empty list).
std::optional<CategoryListing> listCategory(content::ContentArchive& archive,
                                            const content::CategoryDescriptor& row);

} // namespace pelvano::browser
