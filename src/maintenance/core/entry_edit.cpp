/*
 * Counts or performs a run's replacements on one RTF document. countEdits works on the plain text
 * alone. editEntry reads a QTextDocument, reformats it, replaces, counts and writes RTF back.
 */
#include "entry_edit.h"

#include "rtf/rtf_document.h"

#include <QTextDocument>

#include <algorithm>

namespace pelvano::maintenance {

namespace {

EntryCounts countsOf(QList<qint64> perPair, const EditRequest& request) {
    EntryCounts counts;
    // A requested reformat marks the document changed even when no pair matched.
    counts.changes = request.reformat.has_value() ||
                     std::any_of(perPair.cbegin(), perPair.cend(), [](qint64 n) { return n > 0; });
    counts.perPair = std::move(perPair);
    return counts;
}

} // namespace

EntryCounts countEdits(QByteArrayView entry, const EditRequest& request) {
    // Counting uses the plain text only, without building a document.
    QString text = rtf::plainText(entry);
    QList<qint64> perPair;
    for (const ReplacePair& pair : request.pairs)
        perPair.append(replaceInText(text, pair));
    return countsOf(std::move(perPair), request);
}

std::optional<EditedEntry> editEntry(QByteArrayView entry, const EditRequest& request) {
    QTextDocument document;
    // A run's edits are never undone; recording them would only cost time and memory.
    document.setUndoRedoEnabled(false);
    // RTF that cannot be read gives nothing, and the caller supplies the reason.
    if (!rtf::readDocument(entry, document))
        return std::nullopt;
    // Reformatting comes first, so the replacements and their counts apply to the reformatted
    // document.
    if (request.reformat)
        reformatDocument(document, *request.reformat);
    EditedEntry edited;
    edited.counts = countsOf(replaceInDocument(document, request.pairs), request);
    edited.data = rtf::writeDocument(document);
    return edited;
}

} // namespace pelvano::maintenance
