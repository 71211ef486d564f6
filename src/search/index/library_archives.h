#pragma once

#include "content/catalogue/catalogue.h"
#include "content/install/install_settings.h"

#include <QString>

#include <optional>
#include <vector>

// The archives the full-text index covers: every category archive a reading section opens
// from its catalogue, and the start page. The favourites archives (copies of other
// documents) and the working files are left out.
namespace pelvano::search::index {

struct IndexedArchive {
    QString name; // bare file name in the program folder
    // The reading section whose catalogue lists the archive; none for the start page,
    // which every section shows.
    std::optional<content::Section> section;
    // The category's menu path ("Law › Kind"), else its tree node; the archive's name for the
    // start page.
    QString category;
    content::ListOrder order = content::ListOrder::Sorted;
    content::PasswordRole role = content::PasswordRole::StartPage;
};

// The start page first, then the four reading sections in order, each in catalogue order;
// with `only`, that section's categories alone.
std::vector<IndexedArchive> indexedArchives(std::optional<content::Section> only = std::nullopt);

} // namespace pelvano::search::index
