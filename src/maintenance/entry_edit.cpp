/*
 * Applies an EditRequest to one RTF entry. countEdits only counts matches in the entry's plain
 * text; editEntry rewrites the document and serialises it back. Both go through applyPairs, so the
 * counts come out one per pair, in request order.
 */
#include "maintenance/entry_edit.h"

#include "rtf/rtf_document.h"

#include <QTextDocument>

namespace pelvano::maintenance {

namespace {

template <typename Replace> EntryCounts applyPairs(const EditRequest& request, Replace replace) {
    EntryCounts counts;
    // A requested reformat counts as a change even when no pair matches.
    counts.changes = request.reformat.has_value();
    for (const ReplacePair& pair : request.pairs) {
        // Pairs run in order on the same text, so a later pair searches what the earlier ones
        // produced.
        const qint64 count = replace(pair);
        counts.perPair.append(count);
        counts.changes = counts.changes || count > 0;
    }
    return counts;
}

} // namespace

EntryCounts countEdits(QByteArrayView entry, const EditRequest& request) {
    QString text = rtf::plainText(entry);
    return applyPairs(request,
                      [&text](const ReplacePair& pair) { return replaceInText(text, pair); });
}

std::optional<EditedEntry> editEntry(QByteArrayView entry, const EditRequest& request) {
    QTextDocument document;
    // A run's edits are never undone; recording them would only cost time and memory.
    document.setUndoRedoEnabled(false);
    // An entry that cannot be read as RTF gives nothing rather than a partial edit.
    if (!rtf::readDocument(entry, document))
        return std::nullopt;
    // The reformat is applied before any pair is replaced.
    if (request.reformat)
        reformatDocument(document, *request.reformat);
    EditedEntry edited;
    edited.counts = applyPairs(request, [&document](const ReplacePair& pair) {
        return replaceInDocument(document, pair);
    });
    edited.data = rtf::writeDocument(document);
    return edited;
}

} // namespace pelvano::maintenance
