#pragma once

#include "corpus_text.h"

#include <QByteArray>
#include <QString>

#include <utility>

namespace pelvano::synthetic {

// The entries of a synthetic archive in order, as `pelvano-dan corpus` writes them: entry n
// (from 1) is titled "Belge n - ..." with n zero-padded to the width of the count, and holds
// a document of about entrySize bytes under that title. The same seed, count and size give
// the same entries.
class CorpusEntries {
public:
    CorpusEntries(quint64 seed, int count, qint64 entrySize);

    bool atEnd() const { return made_ >= count_; }
    // The next title and document; only while not atEnd().
    std::pair<QString, QByteArray> next();

private:
    CorpusText text_;
    int count_;
    qint64 entrySize_;
    int digits_;
    int made_ = 0;
};

} // namespace pelvano::synthetic
