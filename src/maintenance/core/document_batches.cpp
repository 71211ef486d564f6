/*
 * Counts edits for a dry run over the thread pool and hands a rewrite its edited documents in
 * batches. take makes the requested title's batch when it is missing and then removes that title's
 * result. makeBatch reads the documents one after another and edits them in parallel.
 */
#include "document_batches.h"

#include "rtf/rtf_document.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace pelvano::maintenance {

std::vector<DocumentCount> countDocuments(const std::vector<QByteArray>& documents,
                                          const EditRequest& request) {
    // blockingMapped keeps input order, so the counts line up with the documents.
    return QtConcurrent::blockingMapped<std::vector<DocumentCount>>(
        documents, [&request](const QByteArray& document) {
            DocumentCount count;
            // Lossy documents are flagged and left uncounted.
            count.lossy = bool(rtf::droppedContent(document));
            if (!count.lossy)
                count.counts = countEdits(document, request);
            return count;
        });
}

EditedBatches::EditedBatches(QStringList titles, Extract extract, const EditRequest& request)
    : titles_(std::move(titles)), extract_(std::move(extract)), request_(request) {}

std::optional<EditedEntry> EditedBatches::take(const QString& title, QString* error) {
    if (!made_.contains(title)) {
        // Searching from next_ first finds the occurrence after the last batch. Only a title asked
        // out of order falls back to the first match.
        qsizetype at = titles_.indexOf(title, next_);
        if (at < 0)
            at = titles_.indexOf(title); // asked out of order
        QStringList batch{title};
        if (at >= 0) {
            // The batch takes up to 31 following titles not yet read. For 100 titles, asking for
            // the first reads titles 0 to 31 and sets next_ to 32.
            for (const QString& next : titles_.mid(at + 1, kDocumentBatch - 1)) {
                if (!read_.contains(next))
                    batch.push_back(next);
            }
            next_ = std::min(titles_.size(), at + kDocumentBatch);
        }
        makeBatch(batch);
    }
    // Taking removes the result, so each edit is handed out once.
    Made made = made_.take(title);
    if (!made.edited && error)
        *error = made.error;
    return std::move(made.edited);
}

void EditedBatches::makeBatch(const QStringList& titles) {
    QStringList read;
    std::vector<QByteArray> documents;
    for (const QString& title : titles) {
        // A title counts as read even when extraction fails, so a later batch never reads it
        // again.
        read_.insert(title);
        Made failed;
        if (auto entry = extract_(title, &failed.error)) {
            read.push_back(title);
            documents.push_back(std::move(*entry));
        } else {
            made_.insert(title, std::move(failed));
        }
    }
    // Edits run on the global pool. Results come back in the order of documents, which matches
    // read.
    const auto edited = QtConcurrent::blockingMapped<std::vector<std::optional<EditedEntry>>>(
        documents, [this](const QByteArray& document) { return editEntry(document, request_); });
    for (qsizetype i = 0; i < read.size(); ++i) {
        Made made{edited[std::size_t(i)], {}};
        // editEntry gives nothing for unreadable rich text; the error then names the title.
        if (!made.edited)
            made.error = QStringLiteral("\"%1\" cannot be read as rich text").arg(read[i]);
        made_.insert(read[i], std::move(made));
    }
}

} // namespace pelvano::maintenance
