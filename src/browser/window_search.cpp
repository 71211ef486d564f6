/*
 * Runs a reading window's archive keyword search through an ArchiveScan owned by this object. run
 * records the box's text and its terms in the WindowState, builds a ScanRequest from the state's
 * titles and the archive's password, locks and hides parts of the window in prepare, then starts
 * the scan with an index lookup it may use instead. The scan's progress, finished and failed
 * signals drive showProgress, finish and fail; finish and fail both restore the window first, then
 * finish replaces the state's titles with those found and writes a summary into the viewer. A run
 * while a scan is active is ignored.
 */
#include "browser/window_search.h"

#include "browser/search_history_box.h"
#include "browser/section_profile.h"
#include "content/install/install_settings.h"
#include "content/install/password_roles.h"
#include "dialogs/user_dialogs.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/panel_status_bar.h"
#include "reading/window/status_texts.h"
#include "reading/window/window_state.h"
#include "search/index/index_location.h"
#include "search/index/indexed_scan.h"
#include "search/scan/archive_scan.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

namespace pelvano::browser {

// The panel is a child of the window and the scan a child of this object, so Qt deletes both with
// their parents; the panel stays hidden until prepare shows it.
WindowSearch::WindowSearch(SearchControls controls, const SectionProfile& profile, QObject* parent)
    : QObject(parent), controls_(std::move(controls)), profile_(profile),
      panel_(new QWidget(controls_.window)), progress_(new QProgressBar(panel_)),
      stopButton_(new QPushButton(QStringLiteral("Durdur"), panel_)),
      scan_(new search::ArchiveScan(this)) {
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    stopButton_->setObjectName(QStringLiteral("durdur"));
    stopButton_->setCursor(Qt::ArrowCursor);
    auto* row = new QHBoxLayout(panel_);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(progress_, 1);
    row->addWidget(stopButton_);
    panel_->hide();
    connect(stopButton_, &QPushButton::clicked, this, &WindowSearch::stop);
    connect(scan_, &search::ArchiveScan::progress, this, &WindowSearch::showProgress);
    connect(scan_, &search::ArchiveScan::finished, this, &WindowSearch::finish);
    connect(scan_, &search::ArchiveScan::failed, this, &WindowSearch::fail);
}

WindowSearch::~WindowSearch() = default;

bool WindowSearch::isRunning() const {
    return scan_->isRunning();
}

void WindowSearch::stop() {
    // Only asks the scan to end; the window is brought back later by finish or fail, not here.
    scan_->stop();
}

void WindowSearch::run() {
    if (scan_->isRunning())
        return;
    controls_.history->narrow();
    reading::WindowState& state = *controls_.state;
    // With no titles there is nothing to scan: the user is told, and nothing is locked or started.
    if (state.titles().isEmpty()) {
        controls_.dialogs->inform(controls_.window, QStringLiteral("Aranacak alanı seçiniz."));
        return;
    }
    const QString text = controls_.wordBox->currentText();
    // The terms are split once and kept in the state, so the request, the progress text and the
    // summary all use the same search text.
    state.setSearch(text, search::splitSearchTerms(text));
    const QString archive = state.archiveName();
    search::ScanRequest request{
        .titles = state.titles(),
        .terms = state.searchTerms(),
        .mode = state.matchAny() ? search::MatchMode::Any : search::MatchMode::All,
        .folder = controls_.programFolder,
        .archive = archive,
        .password =
            controls_.settings->password(content::archivePasswordRole(controls_.section, archive)),
    };
    // The bar runs from zero to the number of titles; showProgress moves it to the count of
    // entries done.
    prepare(int(request.titles.size()));
    // Where the archive is indexed as it is on disk the index answers at once, exactly as the
    // scan would; otherwise the scan reads every entry. Both off the window's thread.
    scan_->start(std::move(request), [index = search::index::IndexFile{search::index::indexFolder(),
                                                                       controls_.programFolder}](
                                         const search::ScanRequest& scan) {
        return search::index::answerFromIndex(index, scan);
    });
}

void WindowSearch::prepare(int entries) {
    // restore later shows the viewer and list again but not the tree, and marking terms stays off
    // until finish turns it on, so after a failed scan it remains off.
    controls_.window->setCursor(Qt::BusyCursor);
    progress_->setRange(0, entries);
    progress_->setValue(0);
    panel_->show();
    controls_.list->hide();
    controls_.tree->hide();
    controls_.viewer->hide();
    controls_.state->setMarkingTerms(false);
    controls_.state->setScanning(true);
    for (QWidget* locked : controls_.lockedDuringScan)
        locked->setEnabled(false);
}

QString WindowSearch::bannerPrefix() const {
    // The install's banner text and this separator open every line this search writes to status
    // panel 1.
    return controls_.settings->bannerText() + QStringLiteral("   -   ");
}

void WindowSearch::showProgress(int done, int found) {
    progress_->setValue(done);
    // The profile's progress text takes the found count as %1; with 3 found so far, 3 is filled in
    // after the search text.
    controls_.statusBar->setPanelText(
        1, bannerPrefix() + controls_.state->searchText() + QStringLiteral(" kelimesini ") +
               QString::fromUtf8(profile_.searchProgressText).arg(found));
}

void WindowSearch::restore() {
    for (QWidget* locked : controls_.lockedDuringScan)
        locked->setEnabled(true);
    controls_.state->setScanning(false);
    controls_.viewer->show();
    controls_.list->show();
    panel_->hide();
    controls_.window->unsetCursor();
}

void WindowSearch::fail() {
    restore();
    controls_.dialogs->inform(controls_.window,
                              reading::couldNotOpenText(controls_.state->archiveName()));
}

void WindowSearch::finish(const search::ScanResult& result) {
    restore();
    // The found titles become the state's titles, so the next run scans only within them and each
    // search narrows the last.
    controls_.state->setTitles(result.found);
    controls_.state->setMarkingTerms(true);
    // A stopped search must not read as finished: its list is only what was found by then.
    const char* ending =
        result.stopped ? profile_.searchStoppedText : profile_.searchCompletionText;
    // The stopped and completed texts both take the number of found titles as %1.
    const QString completion = QString::fromUtf8(ending).arg(result.found.size());
    controls_.statusBar->setPanelText(1, bannerPrefix() + QStringLiteral("\" ") +
                                             controls_.state->searchText() +
                                             QStringLiteral(" \" kelimesini ") + completion);
    writeSummary(completion, result.found, result.unreadable);
    // Match-any is reset after each finished search, so the next run matches all terms unless it
    // is set again.
    controls_.state->setMatchAny(false);
}

void WindowSearch::writeSummary(const QString& completion, const QStringList& found,
                                const QStringList& unreadable) {
    QStringList lines{
        QString(),
        QStringLiteral("PELVANO PROGRAMI ") + controls_.state->header() +
            QStringLiteral(" Bölümündeki "),
        QStringLiteral("\"") + controls_.state->searchText() + QStringLiteral("\" kelimesini ") +
            completion,
        QString(),
        QStringLiteral("BULUNAN KAYITLARIN BAŞLIKLARI :"),
        QString(),
    };
    lines += found;
    if (!unreadable.isEmpty()) {
        // The unreadable entries get their own heading, with their count, only when there are any.
        lines << QString() << QStringLiteral("OKUNAMAYAN KAYITLAR (%1):").arg(unreadable.size());
        lines += unreadable;
    }
    // The summary is the program's text, not the user's edit: nothing to undo, not modified.
    reading::DocumentViewer& viewer = *controls_.viewer;
    viewer.clear();
    QTextDocument& document = *viewer.document();
    document.setUndoRedoEnabled(false);
    QTextCharFormat navy;
    navy.setForeground(QColor(0, 0, 128));
    navy.setFontWeight(QFont::Normal);
    QTextCursor cursor(&document);
    // The format is set on the cursor and passed to insertText so every line comes out navy and
    // normal weight, whatever the cleared document held.
    cursor.setCharFormat(navy);
    cursor.insertText(lines.join(QLatin1Char('\n')), navy);
    document.setUndoRedoEnabled(true);
    document.setModified(false);
    // The cursor returns to the start so the summary is read from its first line.
    viewer.moveCursor(QTextCursor::Start);
}

} // namespace pelvano::browser
