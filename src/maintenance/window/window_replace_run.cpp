/*
 * Drives a bulk replacement from a reading window. start checks the request, locks the window's
 * archive controls and hands a RunJob the archives for a dry run. planned receives the plan, asks
 * the user and hands the plan back to the job to write. written adds the count to the section's
 * counter, and end unlocks, reports and reloads. run_ holds the one run in progress and is the
 * busy flag that each step checks. The event filter turns a close during a run into a stop, and
 * the window then closes once end is reached.
 */
#include "window_replace_run.h"

#include "content/install/install_settings.h"
#include "content/install/password_roles.h"
#include "dialogs/user_dialogs.h"
#include "maintenance/core/list_checks.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/window_access.h"
#include "reading/window/window_parts.h"
#include "reading/window/window_state.h"
#include "run_job.h"
#include "run_texts.h"

#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QTextDocument>
#include <QWidget>

#include <numeric>

namespace pelvano::maintenance {

using dialogs::UserDialogs;

// One run's state, alive from start until end takes it. plan is set only once the user has agreed
// to write.
struct WindowReplaceRun::Run {
    Scope scope;
    EditRequest request;
    Finished finished;
    // Where the run's questions and messages appear: the window, or the replacement list.
    QPointer<QWidget> asker;
    std::optional<RunPlan> plan;
    // Each locked control with whether it was enabled before.
    std::vector<std::pair<QWidget*, bool>> locked;
    // The user closed the window and agreed to stop: it closes once the run has ended.
    bool closeWhenEnded = false;
};

WindowReplaceRun::WindowReplaceRun(reading::WindowAccess& window, reading::WindowParts& parts,
                                   RunSettings settings, qint32& counter, QObject* parent)
    : QObject(parent), window_(window), parts_(parts), settings_(std::move(settings)),
      counter_(counter), panel_(window.section(), parts, [this] { stop(); }),
      job_(std::make_unique<RunJob>([this](qsizetype done) {
          // Progress before a plan exists is ignored, so the counting step's busy bar is not
          // turned into a bounded one.
          if (run_ && run_->plan)
              panel_.showWritten(int(done));
      })) {
    // Watches the window for close events; see eventFilter.
    window_.widget()->installEventFilter(this);
}

WindowReplaceRun::~WindowReplaceRun() = default;

bool WindowReplaceRun::isRunning() const {
    return run_ != nullptr;
}

void WindowReplaceRun::stop() {
    job_->stop();
}

void WindowReplaceRun::replaceInList() {
    start(Scope::List, {panel_.pair()}, panel_.textOnly(), window_.widget(), {});
}

void WindowReplaceRun::replaceInSection() {
    start(Scope::Section, {panel_.pair()}, panel_.textOnly(), window_.widget(), {});
}

bool WindowReplaceRun::replaceListInSection(const QList<ReplacePair>& pairs, QWidget* asker,
                                            Finished finished) {
    // The box is ticked to match the forced textOnly run, but only when no run is working; start
    // refuses in that case anyway.
    if (run_ == nullptr)
        panel_.setTextOnly(true);
    // List runs always keep the format. Passing finished also skips the tool-bar pair check in
    // start.
    return start(Scope::Section, pairs, true, asker, std::move(finished));
}

// A run does not start over unsaved edits (it would show the archive again over them), nor
// with a size box that is not a whole number: the size is read before anything changes.
bool WindowReplaceRun::refused(bool textOnly, int* pointSize, QWidget* asker) {
    reading::WindowAccess& window = window_;
    QString message;
    const QString sizeText = parts_.fontSizeText();
    bool whole = false;
    *pointSize = sizeText.toInt(&whole);
    // Order matters: a busy run is reported first, then unsaved edits, then size problems. A size
    // that is not a whole number refuses even a textOnly run.
    if (run_)
        message = runBusyText();
    else if (window.viewer().document()->isModified())
        message = unsavedViewerText();
    else if (!whole)
        message = notWholeNumberText(sizeText);
    else if (!textOnly && *pointSize < 1)
        message = fontSizeTooSmallText(sizeText);
    if (!message.isEmpty())
        window.dialogs().inform(asker, message);
    return !message.isEmpty();
}

// The tool bar's pair passes the replacement list's checks: errors refuse, warnings ask.
bool WindowReplaceRun::pairAccepted(const ReplacePair& pair) {
    ListProblems problems;
    // The pair is checked as list row 1.
    checkRows({ListRow{1, pair.find, pair.replacement}}, problems);
    reading::WindowAccess& window = window_;
    if (!problems.errors.isEmpty()) {
        window.dialogs().inform(window.widget(), problems.errors.join(QLatin1Char('\n')));
        return false;
    }
    return problems.warnings.isEmpty() ||
           window.dialogs().askYesNo(window.widget(), problems.warnings.join(QLatin1Char('\n'))) ==
               UserDialogs::Answer::Yes;
}

bool WindowReplaceRun::start(Scope scope, QList<ReplacePair> pairs, bool textOnly, QWidget* asker,
                             Finished finished) {
    int pointSize = 0;
    if (refused(textOnly, &pointSize, asker))
        return false;
    // Runs that come with a finished callback skip this check; for the others only the first pair
    // is checked.
    if (!finished && !pairAccepted(pairs.front()))
        return false;
    parts_.setSearchActive(false);
    // Only section-wide runs restart the counter from zero; a list-scope run adds to its current
    // value.
    if (scope == Scope::Section) {
        counter_ = 0;
        panel_.showCount(counter_);
    }
    EditRequest request{std::move(pairs), std::nullopt};
    if (!textOnly)
        request.reformat = ReformatValues{parts_.fontName(), pointSize};
    // The Run keeps a copy of the request; the original is moved into the job below.
    run_ = std::make_unique<Run>(Run{scope, request, std::move(finished), asker, {}, {}, false});
    // lock comes after run_ is set, because it records each control's earlier enabled state in
    // run_->locked.
    lock();
    job_->plan(archivesOf(scope), std::move(request),
               [this](std::optional<RunPlan> plan) { planned(std::move(plan)); });
    return true;
}

QList<RunArchive> WindowReplaceRun::archivesOf(Scope scope) const {
    const content::Section section = window_.section();
    const auto archive = [&](const QString& name) {
        // Each path is the program folder joined with the archive name. The password is looked up
        // by section and name, and titles start empty.
        return RunArchive{QDir(settings_.programFolder).filePath(name),
                          settings_.settings->password(content::archivePasswordRole(section, name)),
                          {}};
    };
    QList<RunArchive> archives;
    // A list run covers only the window's current archive, limited to the titles its state holds.
    if (scope == Scope::List) {
        reading::WindowState& state = window_.state();
        archives << archive(state.archiveName());
        archives.back().titles = state.titles();
        return archives;
    }
    // A section run covers every archive of the section's walk list, in that order.
    for (const char* name : content::sectionWalkList(section))
        archives << archive(QString::fromUtf8(name));
    return archives;
}

void WindowReplaceRun::planned(std::optional<RunPlan> plan) {
    // A stop that came after the last document still ends the run here.
    if (!plan || job_->isStopping()) {
        WindowRunReport stopped;
        stopped.stopped = true;
        end(stopped, stoppedText());
        return;
    }
    WindowRunReport counted;
    counted.perPair = plan->perPair;
    // With zero documents the run ends without a question and still reports the per-pair counts.
    if (plan->documentsToChange() == 0) {
        end(counted, nothingToChangeText(*plan));
        return;
    }
    reading::WindowAccess& window = window_;
    // No and Cancel both decline: the report is marked declined and no message is shown.
    if (window.dialogs().askYesNoCancel(askerOf(*run_), runQuestion(run_->request, *plan)) !=
        UserDialogs::Answer::Yes) {
        counted.declined = true;
        end(counted, {});
        return;
    }
    // The bar's range is set before the plan is stored, and from that point the job's progress is
    // shown.
    panel_.showWriting(int(plan->documentsToChange()));
    run_->plan = std::move(plan);
    job_->write(*run_->plan, run_->request,
                [this](const RunOutcome& outcome) { written(outcome); });
}

void WindowReplaceRun::written(const RunOutcome& outcome) {
    if (outcome.written) {
        // Adds up every pair's count. For example, a counter at 2147483647 plus 1 replacement
        // wraps to -2147483648.
        const qint64 made =
            std::accumulate(outcome.perPair.cbegin(), outcome.perPair.cend(), qint64(0));
        // The counter is a signed 32-bit number and wraps as one.
        counter_ = qint32(quint32(counter_) + quint32(quint64(made)));
        panel_.showCount(counter_);
    }
    WindowRunReport report;
    report.perPair = outcome.perPair;
    report.written = outcome.written;
    report.stopped = outcome.stopped;
    report.failure = outcome.failure;
    // run_->plan is set here, because writing starts only from planned after it has stored the
    // plan.
    end(report, runSummary(*run_->plan, outcome));
}

void WindowReplaceRun::end(const WindowRunReport& report, const QString& message) {
    // Unlocking comes before run_ is released, because unlock reads run_->locked.
    unlock();
    // Taking run_ out first makes isRunning false before the message, the reload and the finished
    // callback, so any of them can start a new run.
    const std::unique_ptr<Run> run = std::move(run_);
    reading::WindowAccess& window = window_;
    if (run->closeWhenEnded) {
        // Queued so that the close arrives after this call returns; with run_ already null, the
        // event filter lets it through.
        QMetaObject::invokeMethod(window.widget(), &QWidget::close, Qt::QueuedConnection);
    } else {
        if (!message.isEmpty())
            window.dialogs().inform(askerOf(*run), message);
        // A written list run reopens the current item. A written section run loads the category of
        // the walk's closing archive, falling back to the walk's last archive.
        if (report.written && run->scope == Scope::List) {
            window.openCurrentItem();
        } else if (report.written) {
            const auto walk = content::sectionWalkList(window.section());
            const QString closing = content::sectionWalkClosingArchive(window.section())
                                        .value_or(QString::fromUtf8(walk.back()));
            if (const auto* row = content::categoryByArchive(window.section(), closing))
                parts_.loadCategory(*row);
        }
    }
    // finished is called in every case, including stopped and declined runs and a closing window.
    if (run->finished)
        run->finished(report);
}

// The run's asker, or the window when the asker has gone.
QWidget* WindowReplaceRun::askerOf(const Run& run) const {
    // asker is a QPointer, so it reads null once its widget is destroyed.
    return run.asker ? run.asker.data() : window_.widget();
}

void WindowReplaceRun::lock() {
    for (QWidget* widget : parts_.archiveControls()) {
        run_->locked.emplace_back(widget, widget->isEnabled());
        widget->setEnabled(false);
    }
    window_.state().setScanning(true);
    window_.widget()->setCursor(Qt::BusyCursor);
    panel_.showCounting();
}

void WindowReplaceRun::unlock() {
    panel_.hideProgress();
    window_.widget()->unsetCursor();
    window_.state().setScanning(false);
    // Each control goes back to its earlier state, so a control that was disabled before the run
    // stays disabled.
    for (const auto& [widget, enabled] : run_->locked)
        widget->setEnabled(enabled);
}

// Closing the window while a run works asks whether to stop; the window closes once the
// run has ended, and stays when the user lets the run go on.
bool WindowReplaceRun::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close || run_ == nullptr || watched != window_.widget())
        return QObject::eventFilter(watched, event);
    // Ignoring the close keeps the window open whatever the answer.
    event->ignore();
    reading::WindowAccess& window = window_;
    // A second close while a stop is already pending asks nothing and is ignored again.
    if (!run_->closeWhenEnded &&
        window.dialogs().askYesNo(window.widget(), stopOnCloseQuestion()) ==
            UserDialogs::Answer::Yes) {
        run_->closeWhenEnded = true;
        stop();
    }
    return true;
}

} // namespace pelvano::maintenance
