/*
 * Writes a synthetic archive for benchmarks. CorpusEntries produces documents from the seed, count
 * and size given on the command line, and they reach writeWholeArchive in batches of about 64 MiB.
 * The password is resolved first, so a password problem ends the run before any file is written.
 */
#include "corpus.h"

#include "archive_access.h"
#include "password_source.h"

#include "synthetic/corpus_entries.h"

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
    synthetic::CorpusEntries corpus(options.seed, options.entries, options.entrySize);
    const auto nextBatch = [&] {
        ArchiveEntries batch;
        // A batch closes once it reaches kBatchBytes, so it can overshoot by one entry. With 48
        // MiB entries, each batch holds two, 96 MiB in all. The first empty batch ends the write.
        for (qint64 bytes = 0; !corpus.atEnd() && bytes < kBatchBytes;) {
            batch.push_back(corpus.next());
            bytes += batch.back().second.size();
        }
        return batch;
    };
    return writeWholeArchive(invocation.operands.at(0), nextBatch, *password) ? Success : Failure;
}

} // namespace pelvano::tool
