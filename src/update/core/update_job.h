#pragma once

#include "update_report.h"
#include "update_request.h"

#include "content/archive/file_lock.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

namespace pelvano::update {

inline constexpr const char* kOfflineText =
    "Internet bağlantınız yok! Bağlantı Yaptıktan sonra tekrar deneyiniz.";

// One update run as the window and the command-line tool see it: start() takes the program
// folder's update lock (one run per folder, whichever program runs it), checks that the
// machine is online and runs the update on a worker thread; the signals arrive on the thread
// that made the job. The run's report goes into the folder's update log before finished().
class UpdateJob final : public QObject {
    Q_OBJECT
public:
    explicit UpdateJob(UpdateRequest request, QObject* parent = nullptr);
    // Stops a run still going and waits for its thread.
    ~UpdateJob() override;
    UpdateJob(const UpdateJob&) = delete;
    UpdateJob& operator=(const UpdateJob&) = delete;

    const UpdateRequest& request() const { return request_; }
    // Begins the run; finished() always follows, also when the run cannot begin.
    void start();
    // Asks the run to stop; the file being fetched is left as it was.
    void stop();
    bool isRunning() const;

signals:
    void started(const QString& address);
    void fileStarted(int index, const QString& name);
    void bytesReceived(int index, qint64 received, qint64 total);
    void fileFinished(int index, const pelvano::update::FileOutcome& outcome);
    void finished(const pelvano::update::RunReport& report);

private:
    // Why the run cannot begin; empty when it can.
    QString refusal();
    void runOnWorker();
    void runEnded();
    void finishWith(const RunReport& report);

    UpdateRequest request_;
    std::atomic_bool stop_{false};
    std::unique_ptr<content::FileLock> lock_;
    std::unique_ptr<QThread> worker_;
    RunReport report_;
};

} // namespace pelvano::update
