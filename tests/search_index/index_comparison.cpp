/*
 * Compares the index's answer for one search text and mode with a scan of each fixture archive,
 * and stops at the first archive where they differ. Each category is looked up in the result by
 * archive name. Its titles and unreadable entries must equal the scan's as ordered lists.
 */
#include "index_comparison.h"

#include "search/scan/search_terms.h"

namespace pelvano::testing {

QString differenceFromScan(const IndexFixture& fixture, const QString& text, search::MatchMode mode,
                           const search::index::LibraryResult& result) {
    const QStringList terms = search::splitSearchTerms(text);
    for (const search::index::IndexedArchive& archive : fixture.archives()) {
        const search::ScanResult expected = fixture.scan(archive, terms, mode);
        const auto category = std::find_if(
            result.categories.begin(), result.categories.end(),
            [&](const auto& candidate) { return candidate.archive.name == archive.name; });
        // A category missing from the result counts as an empty list, so it agrees with a scan
        // that finds nothing.
        const QStringList found =
            category == result.categories.end() ? QStringList() : category->titles;
        const QStringList unreadable =
            category == result.categories.end() ? QStringList() : category->unreadable;
        if (found != expected.found || unreadable != expected.unreadable)
            return QStringLiteral("\"%1\" (%2) in %3: index %4 titles, scan %5")
                .arg(text, mode == search::MatchMode::All ? u"AND" : u"OR", archive.name)
                .arg(found.size())
                .arg(expected.found.size());
    }
    return {};
}

} // namespace pelvano::testing
