/*
 * Runs one update on a worker thread and reports it on the job's own thread. start() first asks
 * refusal(), which takes the folder lock and checks that the folder is writable and the machine is
 * online; a refused run is still ended through a queued finished(). Otherwise runOnWorker builds
 * an UpdateRun that shares stop_, passes its signals on and logs the report. When the thread ends,
 * runEnded releases the lock and emits finished(). The worker writes report_, and the job's thread
 * reads it only after the thread has finished.
 */
#include "update_job.h"

#include "report_text.h"
#include "update/log.h"
#include "update_log.h"
#include "update_run.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInformation>
#include <QThread>

namespace pelvano::update {

namespace {

constexpr char kLockName[] = "guncelleme.lock";

// The name is checked as well, since QHostAddress does not parse "localhost".
bool isLoopback(const QUrl& url) {
    return url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(url.host()).isLoopback();
}

// Only a machine that says it is offline counts as offline: without a backend to ask, or
// while the state is unknown, the run goes ahead and meets the network as it is.
bool machineIsOffline() {
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    return QNetworkInformation::instance()->reachability() ==
           QNetworkInformation::Reachability::Disconnected;
}

} // namespace

UpdateJob::UpdateJob(UpdateRequest request, QObject* parent)
    : QObject(parent), request_(std::move(request)) {}

UpdateJob::~UpdateJob() {
    stop();
    if (worker_)
        worker_->wait();
}

void UpdateJob::start() {
    if (isRunning())
        return;
    // Reset so that a stop() left over from an earlier run does not end this one at once.
    stop_ = false;
    report_ = untriedReport(request_);
    if (const QString why = refusal(); !why.isEmpty()) {
        report_.runError = why;
        // A refused run is told after start() returns, as a run's end is.
        QMetaObject::invokeMethod(
            this, [this] { finishWith(report_); }, Qt::QueuedConnection);
        return;
    }
    emit started(report_.address);
    worker_.reset(QThread::create([this] { runOnWorker(); }));
    connect(worker_.get(), &QThread::finished, this, &UpdateJob::runEnded);
    worker_->start();
}

void UpdateJob::stop() {
    stop_ = true;
}

bool UpdateJob::isRunning() const {
    return worker_ && !worker_->isFinished();
}

QString UpdateJob::refusal() {
    const QString folder = QDir::toNativeSeparators(request_.programFolder);
    content::FileLock::Failure failure = content::FileLock::Failure::None;
    // A zero wait means a lock held by another run is refused at once rather than waited for.
    lock_ = content::FileLock::acquire(
        QDir(request_.programFolder).filePath(QString::fromLatin1(kLockName)),
        std::chrono::milliseconds::zero(), &failure);
    if (!lock_) {
        return failure == content::FileLock::Failure::Held
                   ? QStringLiteral("Bu program klasöründe başka bir güncelleme sürüyor: %1")
                         .arg(folder)
                   : QStringLiteral("Program klasörüne yazılamıyor: %1").arg(folder);
    }
    if (!QFileInfo(request_.programFolder).isWritable()) {
        // The lock is released on each refusal, so a later start() can take it again.
        lock_.reset();
        return QStringLiteral("Program klasörüne yazılamıyor: %1").arg(folder);
    }
    // A loopback address skips the offline check, so a local server still works without a network.
    if (!isLoopback(request_.base) && machineIsOffline()) {
        lock_.reset();
        return QString::fromUtf8(kOfflineText);
    }
    return {};
}

void UpdateJob::runOnWorker() {
    UpdateRun run(request_, stop_);
    connect(&run, &UpdateRun::fileStarted, this, &UpdateJob::fileStarted);
    connect(&run, &UpdateRun::bytesReceived, this, &UpdateJob::bytesReceived);
    connect(&run, &UpdateRun::fileFinished, this, &UpdateJob::fileFinished);
    report_ = run.run();
    QString error;
    if (!appendRunToLog(request_.programFolder, QDateTime::currentDateTime(), reportText(report_),
                        &error))
        qCWarning(lcUpdate).noquote() << "The update log cannot be written:" << error;
}

void UpdateJob::runEnded() {
    lock_.reset();
    // The finished signal can come before the thread is fully done; wait() lets the QThread be
    // destroyed safely.
    worker_->wait();
    worker_.reset();
    finishWith(report_);
}

void UpdateJob::finishWith(const RunReport& report) {
    emit finished(report);
}

} // namespace pelvano::update
