#pragma once

#include "content/catalogue/catalogue.h"

class QString;

namespace pelvano::content {
class ContentArchive;
}

namespace pelvano::reading {
class WindowAccess;
}

namespace pelvano::maintenance {

// How a window shows an archive again after an editor wrote to it.
struct Relisting {
    // Every archive written is listed again; otherwise only the start-page archives.
    bool everyArchive;
    content::ListOrder order;
    // The first entry of a start-page archive listed again is opened.
    bool opensFirst;
};

const Relisting& relistingOf(content::Section section);

// Empties the list and the viewer and lists the archive again in the order given; an
// archive that cannot be opened is reported as "Dosya silinmiş?" and leaves both empty.
// Returns whether it was listed.
bool relistArchive(reading::WindowAccess& window, content::ContentArchive& archive,
                   const QString& archiveName, content::ListOrder order);

} // namespace pelvano::maintenance
