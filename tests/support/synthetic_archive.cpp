/*
 * Produces the seeded corpus entries in memory and writes them into an archive through
 * ContentArchive in a single addEntries call.
 */
#include "support/synthetic_archive.h"

#include "content/archive/content_archive.h"
#include "synthetic/corpus_entries.h"

#include <QFileInfo>

namespace pelvano::testing {

std::vector<std::pair<QString, QByteArray>> syntheticEntries(int count, qint64 size, quint64 seed) {
    std::vector<std::pair<QString, QByteArray>> entries;
    entries.reserve(size_t(count));
    for (synthetic::CorpusEntries corpus(seed, count, size); !corpus.atEnd();)
        entries.push_back(corpus.next());
    return entries;
}

bool writeSyntheticArchive(const QString& path, int count, qint64 size,
                           const content::ArchivePassword& password, quint64 seed) {
    // The archive is rooted at the file's absolute folder, then openPath opens the file itself;
    // addEntries runs only when opening succeeded.
    content::ContentArchive archive(QFileInfo(path).absolutePath());
    return archive.openPath(path) &&
           archive.addEntries(syntheticEntries(count, size, seed), password);
}

} // namespace pelvano::testing
