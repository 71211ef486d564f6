#pragma once

#include "content/catalogue/section.h"
#include "maintenance/core/replace_engine.h"
#include "maintenance/core/replace_run.h"
#include "run_window_parts.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace pelvano::maintenance {

class RunJob;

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
// before closing. Made for a window once, as its child; destroying it stops a run and waits.
class WindowReplaceRun final : public QObject {
    Q_OBJECT
public:
    using Finished = std::function<void(const WindowRunReport& report)>;

    WindowReplaceRun(RunWindowParts parts, RunSettings settings, QObject* parent);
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
    void showCounter();

    RunWindowParts parts_;
    RunSettings settings_;
    std::unique_ptr<Run> run_;
    // Last, so that it is destroyed first: its thread stops before anything it reports to.
    std::unique_ptr<RunJob> job_;
};

// The run of a section's reading window; null while that window is not open.
using FindWindowRun = std::function<WindowReplaceRun*(content::Section section)>;

} // namespace pelvano::maintenance
