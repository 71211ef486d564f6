/*
 * Scans a list of archive entries for search terms on several threads at once and gathers the
 * outcomes. runScan opens one archive reader for the calling thread, and each helper thread opens
 * its own. All threads share one Worker, whose atomic cursor `next` hands out batches of
 * kEntriesTogether titles, and one ScanLedger that stores each outcome under the entry's list
 * index. Each entry is extracted, turned from RTF into plain text, folded and matched. The calling
 * thread scans its share, waits for every helper, and only then asks the ledger for the result.
 */
#include "scan_runner.h"

#include "content/codepage/text_folding.h"
#include "scan_ledger.h"
#include "search/log.h"

#include "content/archive/archive_reader.h"
#include "rtf/rtf_document.h"

#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

namespace pelvano::search {
namespace {

using content::ArchiveReader;

// With an empty folder the archive field is opened as a path; otherwise it is a bare name opened
// inside that folder. Helper threads pass a null error.
std::optional<ArchiveReader> openReader(const ScanRequest& request, QString* error) {
    return request.folder.isEmpty()
               ? ArchiveReader::open(request.archive, error)
               : ArchiveReader::openInFolder(request.folder, request.archive, error);
}

constexpr qsizetype kEntriesTogether = ArchiveReader::kEntriesTogether;

// The text is folded the same way the terms were, so matchesTerms can compare plain substrings.
EntryOutcome testEntry(const std::optional<QByteArray>& data, const ScanRequest& request,
                       const QString& title) {
    if (!data) {
        qCInfo(lcSearch) << "Unreadable entry skipped by the scan:" << title;
        return EntryOutcome::Unreadable;
    }
    QString text = rtf::plainText(*data);
    content::foldInPlace(text);
    return matchesTerms(text, request.terms, request.mode) ? EntryOutcome::Match
                                                           : EntryOutcome::NoMatch;
}

// The work one thread does: takes the next untested entries until the list ends or a stop
// is requested.
struct Worker {
    const ScanRequest& request;
    const std::atomic_bool* stop;
    std::atomic<qsizetype>& next;
    ScanLedger& ledger;

    bool stopped() const { return stop && stop->load(std::memory_order_relaxed); }

    void run(ArchiveReader& reader) const {
        for (;;) {
            if (stopped())
                return;
            // fetch_add gives each thread a disjoint batch. With a batch size of 4, the first
            // caller gets 0–3 and the next gets 4–7. The ledger puts the outcomes in order, not
            // the cursor.
            const qsizetype first = next.fetch_add(kEntriesTogether, std::memory_order_relaxed);
            // Once every batch is handed out, the cursor runs past the end and each thread returns
            // at its next fetch.
            if (first >= request.titles.size())
                return;
            // mid clips the last batch, so it may hold fewer than kEntriesTogether titles.
            const QStringList titles = request.titles.mid(first, kEntriesTogether);
            const auto entries = reader.extractSeveral(titles, request.password);
            // A stop still acts before the next entry: the rest of the batch goes untested.
            for (qsizetype i = 0; i < titles.size(); ++i) {
                if (i > 0 && stopped())
                    return;
                // Recording by absolute index first + i lets the ledger build the tested prefix
                // whatever order the threads finish in.
                ledger.record(first + i, testEntry(entries[std::size_t(i)], request, titles[i]));
            }
        }
    }
};

// An unset or negative thread count uses idealThreadCount, and the count never exceeds the number
// of titles. With 8 ideal threads and 3 titles the result is 3; an empty list still gives 1.
int threadCount(const ScanRequest& request) {
    const int wanted = request.threads > 0 ? request.threads : QThread::idealThreadCount();
    return int(std::clamp<qsizetype>(request.titles.size(), 1, std::max(wanted, 1)));
}

} // namespace

std::optional<ScanResult> runScan(const ScanRequest& request, const std::atomic_bool* stop,
                                  const ScanProgress& progress, QString* error) {
    std::optional<ArchiveReader> reader = openReader(request, error);
    if (!reader)
        return std::nullopt;
    ScanLedger ledger(request.titles.size(), progress);
    std::atomic<qsizetype> next{0};
    const Worker worker{request, stop, next, ledger};

    std::vector<std::unique_ptr<QThread>> helpers;
    // The calling thread counts as one, so n starts at 1 and threadCount − 1 helpers start.
    for (int n = 1; n < threadCount(request); ++n) {
        // The lambda holds references to worker and request. They stay valid because runScan waits
        // on every helper before returning.
        helpers.emplace_back(QThread::create([&worker, &request] {
            // A reader that cannot be opened now leaves its share to the other threads.
            if (std::optional<ArchiveReader> own = openReader(request, nullptr))
                worker.run(*own);
        }));
        helpers.back()->start();
    }
    // Only this first reader's failure to open ends the scan with an error.
    worker.run(*reader);
    for (const auto& helper : helpers)
        helper->wait();
    // The ledger is read only after all helpers have been waited on, as ScanLedger::result
    // requires.
    return ledger.result(request.titles);
}

} // namespace pelvano::search
