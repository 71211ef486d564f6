#pragma once

#include "content/catalogue/section.h"
#include "maintenance/core/replace_engine.h"
#include "maintenance/core/replace_run.h"
#include "replace_panel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace pelvano::content {
class InstallSettings;
}

namespace pelvano::reading {
class WindowAccess;
class WindowParts;
} // namespace pelvano::reading

namespace pelvano::maintenance {

class RunJob;

// Where the runs read and write archives.
struct RunSettings {
    QString programFolder;
    const content::InstallSettings* settings = nullptr;
};

// How a run of a window ended.
struct WindowRunReport {
    // Replacements of each pair, in the request's order: those written, or those the dry
    // run found when nothing was written.
    QList<qint64> perPair;
    // Every changed archive holds its replacements.
    bool written = false;
    // "Durdur", or the window closing, ended the run before anything was written.
    bool stopped = false;
    // The user answered No or Cancel to the question: nothing was written.
    bool declined = false;
    // Why nothing, or not everything, was written, naming the archive; empty otherwise.
    QString failure;
};

// The bulk replacements of one reading window: "Değiştir" over the list on screen,
// "Hepsini Değiştir" over the section's walk list, and the replacement list's run. A run
// counts on a worker thread, asks before writing, writes on a worker thread, tells a
// summary and shows the window's archive again. While it works the window stays responsive,
// shows its progress and "Durdur", holds off every command that would disturb it, and asks
// before closing. Made for a window once, as its child, with the replacement's parts put into
// the window; destroying it stops a run and waits. `counter` is the section's and outlives
// the window.
class WindowReplaceRun final : public QObject {
    Q_OBJECT
public:
    using Finished = std::function<void(const WindowRunReport& report)>;

    WindowReplaceRun(reading::WindowAccess& window, reading::WindowParts& parts,
                     RunSettings settings, qint32& counter, QObject* parent);
    ~WindowReplaceRun() override;
    WindowReplaceRun(const WindowReplaceRun&) = delete;
    WindowReplaceRun& operator=(const WindowReplaceRun&) = delete;

    // "Değiştir": the tool bar's pair in the list's titles of the archive-name field's archive.
    void replaceInList();
    // "Hepsini Değiştir": the tool bar's pair in every archive of the section's walk list.
    void replaceInSection();
    // The replacement list: every pair, in order in each document, in one run over the
    // section's walk list, text only ("Sadece Kelime" is ticked). Its questions and messages
    // are parented to `asker` (the list's own window, which stays above the others). False
    // when the run is refused (one is working, the viewer holds unsaved changes), after
    // telling why; otherwise `finished` is called once, when the run has ended.
    bool replaceListInSection(const QList<ReplacePair>& pairs, QWidget* asker, Finished finished);
    // The run ends before its next document; nothing is written then.
    void stop();
    bool isRunning() const;
    reading::WindowAccess& window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Scope { List, Section };
    struct Run;

    bool start(Scope scope, QList<ReplacePair> pairs, bool textOnly, QWidget* asker,
               Finished finished);
    bool refused(bool textOnly, int* pointSize, QWidget* asker);
    bool pairAccepted(const ReplacePair& pair);
    QList<RunArchive> archivesOf(Scope scope) const;
    void planned(std::optional<RunPlan> plan);
    void written(const RunOutcome& outcome);
    void end(const WindowRunReport& report, const QString& message);
    QWidget* askerOf(const Run& run) const;
    void lock();
    void unlock();

    reading::WindowAccess& window_;
    reading::WindowParts& parts_;
    RunSettings settings_;
    qint32& counter_;
    ReplacePanel panel_;
    std::unique_ptr<Run> run_;
    // Last, so that it is destroyed first: its thread stops before anything it reports to.
    std::unique_ptr<RunJob> job_;
};

} // namespace pelvano::maintenance
