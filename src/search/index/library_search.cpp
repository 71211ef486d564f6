/*
 * Searches every indexed archive of a section, one by one. searchLibrary opens the index once and
 * asks it about all archive names in a single find call. Each archive in the answer takes the
 * index's titles; any other archive is scanned by scanArchive, which opens it, puts its titles in
 * category list order and runs runScan. The same reader later supplies context text through
 * addContexts, and one budget of contextLines is shared across categories in order.
 */
#include "library_search.h"

#include "context_line.h"
#include "document_text.h"
#include "index_reader.h"

#include "content/archive/archive_reader.h"
#include "content/catalogue/title_order.h"
#include "search/scan/scan_runner.h"

namespace pelvano::search::index {
namespace {

CategoryResult scanArchive(const LibrarySearch& search, const IndexedArchive& archive,
                           const std::atomic_bool* stop) {
    // The failure text is filled in through a pointer, either by openInFolder or by runScan. A
    // category whose archive cannot be opened comes back with no titles but a failure, so
    // searchLibrary still keeps it.
    CategoryResult result{archive, {}, {}, {}, {}};
    const QString& folder = search.file.programFolder;
    auto reader = content::ArchiveReader::openInFolder(folder, archive.name, &result.failure);
    if (!reader)
        return result;
    ScanRequest request;
    // The scan takes its titles in the order given by archive.order, so its found titles come out
    // in the category's list order, as the index's titles do.
    request.titles = content::orderCategoryTitles(reader->titles(), archive.order).titles;
    request.terms = search.terms;
    request.mode = search.mode;
    request.folder = folder;
    request.archive = archive.name;
    request.password = search.settings.password(archive.role);
    const auto scanned = runScan(request, stop, {}, &result.failure);
    if (scanned) {
        result.titles = scanned->found;
        result.unreadable = scanned->unreadable;
    }
    return result;
}

// Lines of context for the first titles of the result, from the index where it holds the
// text, else read from the archive.
void addContexts(const LibrarySearch& search, std::optional<IndexReader>& reader,
                 CategoryResult& category, int wanted) {
    // Takes at most `wanted` titles: with 50 wanted and 3 titles, all 3 get a context.
    const QStringList titles = category.titles.mid(0, wanted);
    std::vector<DocumentText> read;
    // The index gives text only for archives it holds fresh; otherwise all the titles' texts are
    // extracted from the archive in one call and `read` is used instead.
    if (!reader || !reader->isFresh(category.archive.name))
        read = extractTexts(search.file.programFolder, category.archive.name,
                            search.settings.password(category.archive.role), titles);
    for (qsizetype i = 0; i < titles.size(); ++i) {
        std::optional<QString> text;
        if (read.empty())
            text = reader->text(category.archive.name, titles.at(i));
        else if (read[std::size_t(i)])
            text = QString::fromUtf8(*read[std::size_t(i)]);
        // Each title gets exactly one entry, an empty string when its text was not available, so
        // contexts[i] stays beside titles[i].
        category.contexts.append(text ? contextLine(*text, search.terms) : QString());
    }
}

} // namespace

int LibraryResult::count() const {
    int total = 0;
    for (const CategoryResult& category : categories)
        total += int(category.titles.size());
    return total;
}

LibraryResult searchLibrary(const LibrarySearch& search, const std::atomic_bool* stop) {
    LibraryResult result;
    const std::vector<IndexedArchive> archives = indexedArchives(search.section);
    QString unused;
    // The reason the index could not be opened is dropped; without a reader, every archive is
    // scanned.
    std::optional<IndexReader> reader = IndexReader::open(search.file, &unused);
    std::optional<QHash<QString, ArchiveAnswer>> answers;
    if (reader) {
        QStringList names;
        for (const IndexedArchive& archive : archives)
            names.append(archive.name);
        answers = reader->find(names, search.terms, search.mode);
    }
    int contextsLeft = search.contextLines;
    for (const IndexedArchive& archive : archives) {
        // The stop flag is checked before each archive; a scan in progress also reads it.
        if (stop && stop->load())
            break;
        CategoryResult category;
        const ArchiveAnswer* answer = nullptr;
        // An archive that is missing from the index's answers is scanned. The pointer refers into
        // `answers`, which outlives the loop.
        if (answers && answers->contains(archive.name))
            answer = &*answers->constFind(archive.name);
        if (answer) {
            category = {archive, answer->found, {}, answer->unreadable, {}};
            ++result.answeredByIndex;
        } else {
            category = scanArchive(search, archive, stop);
            ++result.scanned;
        }
        // Categories with nothing to show are skipped before they use any of the context budget.
        if (category.titles.isEmpty() && category.unreadable.isEmpty() &&
            category.failure.isEmpty())
            continue;
        if (contextsLeft > 0) {
            addContexts(search, reader, category, contextsLeft);
            // The budget falls by the number of contexts added: 50 left and a category of 30
            // titles leaves 20, so the next category gets at most 20.
            contextsLeft -= int(category.contexts.size());
        }
        result.categories.push_back(std::move(category));
    }
    // A stop may also have cut a scan short.
    result.stopped = stop && stop->load();
    return result;
}

} // namespace pelvano::search::index
