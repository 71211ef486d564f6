#pragma once

#include "fold_tokenizer.h"

#include "content/archive/archive_password.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The plain text of documents as the index keeps it: the scan's own text (rtf::plainText),
// as UTF-8 with any unpaired surrogate written as U+FFFD, and compressed for storage.
namespace pelvano::search::index {

// The document's text in UTF-8; nothing when the entry cannot be read.
using DocumentText = std::optional<QByteArray>;

QByteArray indexUtf8(const QString& plainText);
QByteArray packText(const QByteArray& utf8);
QByteArray unpackText(const QByteArray& packed);

// The texts of the titles, in their order, read from the archive `name` in `folder` by
// `threads` readers of their own (0: one per core).
std::vector<DocumentText> extractTexts(const QString& folder, const QString& name,
                                       const content::ArchivePassword& password,
                                       const QStringList& titles, int threads = 0);

// Documents ready to be written into the index: the reading threads also compress each text
// and cut its words, so that the one writer only writes.
struct IndexedDocument {
    DocumentText text;
    QByteArray packed; // packText(*text)
};
struct DocumentBatch {
    std::vector<IndexedDocument> documents; // in the titles' order
    WordSet words;                          // every word of every text
};
DocumentBatch readDocumentBatch(const QString& folder, const QString& name,
                                const content::ArchivePassword& password, const QStringList& titles,
                                int threads = 0);

} // namespace pelvano::search::index
