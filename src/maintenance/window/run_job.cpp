/*
 * Runs one step of a replacement, planRun or writeRun, on a new QThread and posts its progress and
 * result back to this object's thread as queued calls. Each start waits for the previous thread
 * before replacing it. The stop_ flag is shared with the work through RunControl, which checks it
 * between documents.
 */
#include "run_job.h"

#include <QMetaObject>
#include <QThread>

namespace pelvano::maintenance {

RunJob::RunJob(Progress progress, QObject* parent)
    : QObject(parent), progress_(std::move(progress)) {}

RunJob::~RunJob() {
    // Setting the flag before waiting lets the work end at its next document instead of running to
    // completion.
    stop_ = true;
    if (thread_)
        thread_->wait();
}

template <typename Result>
void RunJob::start(std::function<Result(const RunControl&)> work,
                   std::function<void(Result)> done) {
    // Waiting first keeps two steps from running at once, and the old QThread is destroyed by
    // reset only after it has finished.
    if (thread_)
        thread_->wait();
    // Calls queued to this object are dropped once it is gone, so the thread never reaches
    // a destroyed receiver.
    thread_.reset(QThread::create([this, work = std::move(work), done = std::move(done)] {
        const RunControl control{
            .stop = &stop_,
            .progress =
                [this](qsizetype done) {
                    QMetaObject::invokeMethod(
                        this, [this, done] { progress_(done); }, Qt::QueuedConnection);
                },
        };
        // The shared_ptr lets a lambda that captures the result by copy still move it into done.
        auto result = std::make_shared<Result>(work(control));
        QMetaObject::invokeMethod(
            this, [done, result] { done(std::move(*result)); }, Qt::QueuedConnection);
    }));
    thread_->start();
}

void RunJob::plan(QList<RunArchive> archives, EditRequest request,
                  std::function<void(std::optional<RunPlan>)> planned) {
    // Only plan clears the flag; write keeps whatever value it has, so a stop made during planning
    // stays set until the next plan.
    stop_ = false;
    start<std::optional<RunPlan>>(
        [archives = std::move(archives), request = std::move(request)](const RunControl& control) {
            return planRun(archives, request, control);
        },
        std::move(planned));
}

void RunJob::write(RunPlan plan, EditRequest request, std::function<void(RunOutcome)> written) {
    start<RunOutcome>([plan = std::move(plan), request = std::move(request)](
                          const RunControl& control) { return writeRun(plan, request, control); },
                      std::move(written));
}

} // namespace pelvano::maintenance
