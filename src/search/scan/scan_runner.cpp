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

std::optional<ArchiveReader> openReader(const ScanRequest& request, QString* error) {
    return request.folder.isEmpty()
               ? ArchiveReader::open(request.archive, error)
               : ArchiveReader::openInFolder(request.folder, request.archive, error);
}

EntryOutcome testEntry(ArchiveReader& reader, const ScanRequest& request, const QString& title) {
    const std::optional<QByteArray> data = reader.extract(title, request.password);
    if (!data) {
        qCInfo(lcSearch) << "Unreadable entry skipped by the scan:" << title;
        return EntryOutcome::Unreadable;
    }
    QString text = rtf::plainText(*data);
    content::foldInPlace(text);
    return matchesTerms(text, request.terms, request.mode) ? EntryOutcome::Match
                                                           : EntryOutcome::NoMatch;
}

// The work one thread does: takes the next untested entry until the list ends or a stop is
// requested.
struct Worker {
    const ScanRequest& request;
    const std::atomic_bool* stop;
    std::atomic<qsizetype>& next;
    ScanLedger& ledger;

    void run(ArchiveReader& reader) const {
        for (;;) {
            if (stop && stop->load(std::memory_order_relaxed))
                return;
            const qsizetype index = next.fetch_add(1, std::memory_order_relaxed);
            if (index >= request.titles.size())
                return;
            ledger.record(index, testEntry(reader, request, request.titles.at(index)));
        }
    }
};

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
    for (int n = 1; n < threadCount(request); ++n) {
        helpers.emplace_back(QThread::create([&worker, &request] {
            // A reader that cannot be opened now leaves its share to the other threads.
            if (std::optional<ArchiveReader> own = openReader(request, nullptr))
                worker.run(*own);
        }));
        helpers.back()->start();
    }
    worker.run(*reader);
    for (const auto& helper : helpers)
        helper->wait();
    return ledger.result(request.titles);
}

} // namespace pelvano::search
