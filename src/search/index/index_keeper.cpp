/*
 * Runs refreshes of one index on a worker thread and brings their results back to the object's own
 * thread. A folder change restarts the single-shot settle timer, and its timeout calls refresh.
 * The worker runs runIndexing and posts each progress step back through invokeMethod. runEnded is
 * reached through the thread's finished signal; it emits the report and starts any refresh asked
 * for in the meantime.
 */
#include "index_keeper.h"

#include "search/log.h"

#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

namespace pelvano::search::index {

namespace {

// Linux gives each thread its own nice value, and the threads it starts inherit it, so the
// reading threads of a refresh run at the lowest priority too.
void lowerThisThreadsPriority() {
    ::setpriority(PRIO_PROCESS, ::gettid(), 19);
}

} // namespace

QString indexProgressText(int done, int total) {
    return QStringLiteral("Dizin hazırlanıyor: %1/%2 arşiv").arg(done).arg(total);
}

IndexKeeper::IndexKeeper(IndexFile file, content::InstallSettings settings, QObject* parent)
    : QObject(parent), file_(std::move(file)), settings_(std::move(settings)) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &IndexKeeper::refresh);
    // Each change restarts the timer, so a burst of changes ends in one refresh kSettleMs after
    // the last of them.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_,
            qOverload<>(&QTimer::start));
}

IndexKeeper::~IndexKeeper() {
    stop_ = true;
    if (worker_)
        worker_->wait();
}

void IndexKeeper::start() {
    // The path is added only while nothing is watched, so a second start() does not add it again.
    if (watcher_.directories().isEmpty() && !watcher_.addPath(file_.programFolder))
        qCWarning(lcSearch) << "Changes of the program folder are not watched; the index is "
                               "refreshed at start-up only";
    refresh();
}

void IndexKeeper::refresh() {
    // A request during a run is remembered, not queued: any number of them makes one more run.
    if (isRunning()) {
        again_ = true;
        return;
    }
    again_ = false;
    done_ = 0;
    total_ = 0;
    worker_.reset(QThread::create([this] {
        lowerThisThreadsPriority();
        report_ = runIndexing({.file = file_, .settings = settings_}, &stop_,
                              [this](int done, int total) {
                                  // The callback runs on the worker; invokeMethod carries the
                                  // numbers to this object's thread, where done_ and total_ are
                                  // read.
                                  QMetaObject::invokeMethod(this, [this, done, total] {
                                      done_ = done;
                                      total_ = total;
                                      emit progressed(progressText());
                                  });
                              });
    }));
    connect(worker_.get(), &QThread::finished, this, &IndexKeeper::runEnded);
    worker_->start(QThread::LowestPriority);
}

bool IndexKeeper::isRunning() const {
    return worker_ && !worker_->isFinished();
}

QString IndexKeeper::progressText() const {
    return isRunning() && total_ > 0 ? indexProgressText(done_, total_) : QString();
}

void IndexKeeper::runEnded() {
    // Copied before the signals, because a slot that calls refresh starts a new worker, and that
    // worker writes report_.
    const IndexRunReport report = report_;
    emit progressed(QString());
    emit finished(report);
    // failureSaid_ is never reset, so only the first such failure in the object's life is told;
    // another writer is not a failure for the user.
    if (!report.failure.isEmpty() && !report.anotherWriter && !failureSaid_) {
        failureSaid_ = true;
        emit failed(QStringLiteral("Kütüphane dizini güncellenemedi: %1").arg(report.failure));
    }
    // Another process writing the index brings it up to date itself; look again once it is
    // likely done.
    if (report.anotherWriter)
        settle_.start();
    else if (again_)
        refresh();
}

} // namespace pelvano::search::index
