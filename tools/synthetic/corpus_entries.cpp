/*
 * Produces entries one at a time from a seeded CorpusText; digits_ is the decimal length of count,
 * e.g. 250 gives 3, so titles go from 001 to 250.
 */
#include "corpus_entries.h"

namespace pelvano::synthetic {

CorpusEntries::CorpusEntries(quint64 seed, int count, qint64 entrySize)
    : text_(seed), count_(count), entrySize_(entrySize),
      digits_(int(QString::number(count).size())) {}

std::pair<QString, QByteArray> CorpusEntries::next() {
    QString title = text_.title(++made_, digits_);
    QByteArray document = text_.document(title, entrySize_);
    return {std::move(title), std::move(document)};
}

} // namespace pelvano::synthetic
