#pragma once

#include "collections/stores/favourites_archive.h"
#include "content/catalogue/section.h"

namespace pelvano::content {
class ContentArchive;
class InstallSettings;
struct CategoryDescriptor;
} // namespace pelvano::content

namespace pelvano::reading {
class WindowAccess;
}

namespace pelvano::browser {

// A reading window's favourites commands on its own archive object: add the open document,
// remove the list's current favourite and remove them all but the description. Showing them is the
// ordinary load of the favourites row.
class SectionFavourites {
public:
    SectionFavourites(reading::WindowAccess& window, content::ContentArchive& archive,
                      const content::InstallSettings& settings);

    void addOpenDocument();
    // The question and the guard name the entry that is removed: the list's current item.
    void removeSelectedFavourite();
    // Needs a readable description: without one nothing changes.
    void removeAllButDescription();

private:
    void informAbout(const QString& leading, const QString& reason);
    // Lists the favourites again without opening one; false when the archive is unreadable.
    bool relist();

    reading::WindowAccess& window_;
    content::ContentArchive& archive_;
    const content::CategoryDescriptor& row_;
    collections::FavouritesArchive favourites_;
};

} // namespace pelvano::browser
