#pragma once

#include "update_report.h"
#include "update_request.h"

#include <QObject>

#include <atomic>
#include <optional>

class QFile;

namespace pelvano::update {

class HttpFetch;

// One update run, carried out start to end by run() on the thread that made the object (the
// update's worker thread). For each file in order: the server's size by HEAD; when it differs
// from the local size (or is unknown) the file is downloaded beside the archive, verified (its
// signature when the request has a public key; every entry encrypted and readable with the
// password; not emptied) and only then renamed over it. A failure or a stop leaves the archive as
// it was and no temporary file; temporary files a crashed run left behind are removed first.
class UpdateRun final : public QObject {
    Q_OBJECT
public:
    UpdateRun(const UpdateRequest& request, const std::atomic_bool& stop);
    UpdateRun(const UpdateRun&) = delete;
    UpdateRun& operator=(const UpdateRun&) = delete;

    RunReport run();

signals:
    void fileStarted(int index, const QString& name);
    void bytesReceived(int index, qint64 received, qint64 total);
    void fileFinished(int index, const pelvano::update::FileOutcome& outcome);

public:
    // What the run does after a file.
    enum class Next { Continue, EndRun, Stop };

private:
    Next updateFile(HttpFetch& fetch, int index, FileOutcome& outcome);
    Next download(HttpFetch& fetch, int index, FileOutcome& outcome);
    // With a public key: the copy's signature fetched and checked; what the run does when it
    // fails, nothing when it holds (or no key is set).
    std::optional<Next> checkSignature(HttpFetch& fetch, FileOutcome& outcome, QFile& copy);
    void removeLeftovers() const;

    const UpdateRequest& request_;
    const std::atomic_bool& stop_;
};

} // namespace pelvano::update
