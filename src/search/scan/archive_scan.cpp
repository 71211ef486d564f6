/*
 * Runs one scan at a time on a thread of its own. The thread first tries the quick answer and
 * otherwise calls runScan with stop_ and a progress callback. running_ refuses overlapping starts,
 * and thread_ is waited on before it is replaced and on destruction.
 */
#include "archive_scan.h"

#include "scan_runner.h"

#include <QThread>

namespace pelvano::search {

ArchiveScan::ArchiveScan(QObject* parent) : QObject(parent) {
    // Registering the type lets `finished` carry a ScanResult across threads through a queued
    // connection.
    qRegisterMetaType<ScanResult>();
}

ArchiveScan::~ArchiveScan() {
    stop();
    if (thread_)
        thread_->wait();
}

bool ArchiveScan::start(ScanRequest request, QuickAnswer quick) {
    if (isRunning())
        return false;
    if (thread_)
        thread_->wait(); // its scan has ended; the thread is returning
    // Clearing the flag before the thread starts keeps an earlier stop from ending the new scan.
    stop_.store(false);
    running_.store(true);
    thread_.reset(QThread::create([this, request = std::move(request), quick = std::move(quick)] {
        QString reason;
        std::optional<ScanResult> result = quick ? quick(request) : std::nullopt;
        if (!result)
            result = runScan(
                request, &stop_, [this](int done, int found) { emit progress(done, found); },
                &reason);
        // Cleared before emitting, so a slot handling the signal may call start again.
        running_.store(false);
        if (result)
            emit finished(*result);
        else
            emit failed(reason);
    }));
    thread_->start();
    return true;
}

void ArchiveScan::stop() {
    stop_.store(true);
}

bool ArchiveScan::isRunning() const {
    return running_.load();
}

} // namespace pelvano::search
