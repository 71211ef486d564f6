#pragma once

#include "content/catalogue/catalogue.h"
#include "content/catalogue/title_order.h"

#include <optional>

namespace pelvano::content {
class ContentArchive;
}

namespace pelvano::browser {

using content::CategoryListing;

// Opens the row's archive and lists it; nothing when the archive cannot be read (a missing
// archive is an empty list).
std::optional<CategoryListing> listCategory(content::ContentArchive& archive,
                                            const content::CategoryDescriptor& row);

} // namespace pelvano::browser
