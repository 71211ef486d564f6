#include "indexed_scan.h"

#include "index_reader.h"

#include <QSet>

namespace pelvano::search::index {

std::optional<ScanResult> answerFromIndex(const IndexFile& file, const ScanRequest& request) {
    if (request.archive.isEmpty() || request.archive.contains(QLatin1Char('/')))
        return std::nullopt;
    QString error;
    std::optional<IndexReader> reader = IndexReader::open(file, &error);
    if (!reader)
        return std::nullopt;
    const auto answers = reader->find({request.archive}, request.terms, request.mode);
    if (!answers || !answers->contains(request.archive))
        return std::nullopt;
    // The request may list fewer titles than the archive (a search among the results of the
    // last one): the answer keeps the request's titles and their order, as the scan does.
    const ArchiveAnswer& answer = answers->value(request.archive);
    const QSet<QString> found(answer.found.begin(), answer.found.end());
    const QSet<QString> unreadable(answer.unreadable.begin(), answer.unreadable.end());
    ScanResult result;
    for (const QString& title : request.titles) {
        if (found.contains(title))
            result.found.append(title);
        else if (unreadable.contains(title))
            result.unreadable.append(title);
    }
    result.tested = int(request.titles.size());
    return result;
}

} // namespace pelvano::search::index
