#pragma once

#include "scan_types.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace pelvano::search {

// A scan that runs off the calling thread (runScan on a thread of its own and its workers).
// Its signals are emitted on those threads; a receiver living on the window's thread gets
// them queued, in the order they were emitted: progress rising, then one finished or failed.
// Destroying the object stops the scan and waits for its threads.
class ArchiveScan final : public QObject {
    Q_OBJECT

public:
    explicit ArchiveScan(QObject* parent = nullptr);
    ~ArchiveScan() override;
    ArchiveScan(const ArchiveScan&) = delete;
    ArchiveScan& operator=(const ArchiveScan&) = delete;

    // What answers a request without reading the archive (an index), or nothing when the
    // scan must run; asked on the scan's thread.
    using QuickAnswer = std::function<std::optional<ScanResult>(const ScanRequest& request)>;

    // Starts a scan, first asking `quick` when given; refused (false) while one runs.
    bool start(ScanRequest request, QuickAnswer quick = {});
    // The scan stops before its next entry and finishes with the tested prefix.
    void stop();
    bool isRunning() const;

signals:
    void progress(int done, int found);
    void finished(const pelvano::search::ScanResult& result);
    // The archive could not be opened; nothing was scanned.
    void failed(const QString& reason);

private:
    std::atomic_bool stop_{false};
    // False from just before finished or failed is emitted, so that a receiver may start
    // the next scan from its slot.
    std::atomic_bool running_{false};
    std::unique_ptr<QThread> thread_;
};

} // namespace pelvano::search
