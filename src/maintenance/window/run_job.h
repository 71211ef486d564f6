#pragma once

#include "maintenance/core/entry_edit.h"
#include "maintenance/core/replace_run.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace pelvano::maintenance {

// One step of a run (the dry run or the write) on a thread of its own. Its progress and
// its result are handed to the callbacks on this object's thread, in order. Destroying the
// object stops the step and waits for its thread.
class RunJob final : public QObject {
    Q_OBJECT
public:
    using Progress = std::function<void(qsizetype done)>;

    explicit RunJob(Progress progress, QObject* parent = nullptr);
    ~RunJob() override;
    RunJob(const RunJob&) = delete;
    RunJob& operator=(const RunJob&) = delete;

    // Nothing given to `planned` when stopped.
    void plan(QList<RunArchive> archives, EditRequest request,
              std::function<void(std::optional<RunPlan>)> planned);
    void write(RunPlan plan, EditRequest request, std::function<void(RunOutcome)> written);
    // The step ends before its next document.
    void stop() { stop_ = true; }
    bool isStopping() const { return stop_; }

private:
    template <typename Result>
    void start(std::function<Result(const RunControl&)> work, std::function<void(Result)> done);

    Progress progress_;
    std::atomic_bool stop_{false};
    std::unique_ptr<QThread> thread_;
};

} // namespace pelvano::maintenance
