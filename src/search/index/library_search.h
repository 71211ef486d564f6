#pragma once

#include "index_database.h"
#include "library_archives.h"

#include "content/install/install_settings.h"
#include "search/scan/search_terms.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>
#include <vector>

// A search over every indexed archive of the library at once: the index answers for the
// archives it holds fresh, a scan for the others. Either way each category's titles are
// exactly those a category search finds, in its list order.
namespace pelvano::search::index {

struct LibrarySearch {
    IndexFile file;
    content::InstallSettings settings;
    QStringList terms; // as splitSearchTerms or libraryQueryTerms cut them
    MatchMode mode = MatchMode::All;
    std::optional<content::Section> section; // none: every section and the start page
    int contextLines = 50;                   // the first results that get a line of context
};

struct CategoryResult {
    IndexedArchive archive;
    QStringList titles;     // in the category's list order
    QStringList contexts;   // beside the first titles overall, up to contextLines in all
    QStringList unreadable; // entries that could not be read
    QString failure;        // the archive could not be opened: nothing was searched
};

struct LibraryResult {
    // Categories with something to show (titles, unreadable entries or a failure), grouped
    // by section in catalogue order.
    std::vector<CategoryResult> categories;
    int answeredByIndex = 0; // archives
    int scanned = 0;         // archives
    bool stopped = false;
    int count() const;
};

// `stop` (may be null) is read between archives and by each scan.
LibraryResult searchLibrary(const LibrarySearch& search, const std::atomic_bool* stop);

} // namespace pelvano::search::index
