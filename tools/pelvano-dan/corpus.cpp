#include "corpus.h"

#include "archive_access.h"
#include "corpus_text.h"
#include "password_source.h"

namespace pelvano::tool {

namespace {

// Documents are handed to the archive in batches of about this many bytes.
constexpr qint64 kBatchBytes = 64 * 1024 * 1024;

} // namespace

ExitStatus runCorpus(const Invocation& invocation) {
    QString problem;
    const auto password = resolvePassword(invocation, &problem);
    if (!password) {
        printError(problem);
        return UsageError;
    }
    const CorpusOptions& options = invocation.corpus;
    const int digits = int(QString::number(options.entries).size());
    CorpusText text(options.seed);
    int written = 0;
    const auto nextBatch = [&] {
        ArchiveEntries batch;
        for (qint64 bytes = 0; written < options.entries && bytes < kBatchBytes; ++written) {
            QString title = text.title(written + 1, digits);
            QByteArray document = text.document(title, options.entrySize);
            bytes += document.size();
            batch.emplace_back(std::move(title), std::move(document));
        }
        return batch;
    };
    return writeWholeArchive(invocation.operands.at(0), nextBatch, *password) ? Success : Failure;
}

} // namespace pelvano::tool
