#pragma once

#include "index_database.h"
#include "library_indexer.h"

#include "content/install/install_settings.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>

class QThread;

namespace pelvano::search::index {

// Keeps a program folder's index fresh while the program runs: a refresh on start(), and
// another shortly after the archives in the folder change (an online update, an editor's
// store, delete or bulk replacement, a pelvano-dan run), each on a worker thread at the
// lowest priority. A refresh reads only what changed; a request while one runs makes one more
// run after it. Searching never waits for it: what is not fresh yet is scanned.
class IndexKeeper final : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 1500; // quiet time after a change before refreshing

    IndexKeeper(IndexFile file, content::InstallSettings settings, QObject* parent = nullptr);
    // Stops a refresh still going and waits for its thread.
    ~IndexKeeper() override;
    IndexKeeper(const IndexKeeper&) = delete;
    IndexKeeper& operator=(const IndexKeeper&) = delete;

    const IndexFile& file() const { return file_; }
    const content::InstallSettings& settings() const { return settings_; }

    // Refreshes now and whenever the program folder changes from now on.
    void start();
    // Refreshes now, or once more after the refresh that runs.
    void refresh();
    bool isRunning() const;
    // "Dizin hazırlanıyor: 37/129 arşiv" while a refresh runs, else empty.
    QString progressText() const;

signals:
    void progressed(const QString& text);
    void finished(const pelvano::search::index::IndexRunReport& report);
    // Indexing stopped for a reason the user should know (a full disk, a cache folder that
    // cannot be written); said once per run of the program.
    void failed(const QString& message);

private:
    void runEnded();

    IndexFile file_;
    content::InstallSettings settings_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    std::unique_ptr<QThread> worker_;
    std::atomic_bool stop_{false};
    IndexRunReport report_;
    bool again_ = false;
    bool failureSaid_ = false;
    int done_ = 0;
    int total_ = 0;
};

// The words of the progress line.
QString indexProgressText(int done, int total);

} // namespace pelvano::search::index
