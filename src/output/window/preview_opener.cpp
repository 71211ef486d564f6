/*
 * Runs page preparation behind a progress dialog wired through a QFutureWatcher. The watcher
 * forwards the future's range and value to the dialog, and the dialog's Cancel cancels the future.
 * On finish, the dialog is hidden and scheduled for deletion. A ReportPreview opens only if pages
 * came back. The dialog owns the watcher, so both go at once.
 */
#include "preview_opener.h"

#include "report_preview.h"

#include <QFutureWatcher>
#include <QProgressDialog>

namespace pelvano::output {

void openReportPreview(PageRequest request, QWidget* parent, dialogs::UserDialogs& dialogs,
                       std::function<void()> help) {
    // A range of 0 to 0 shows a busy bar until the preparation sets its real page range.
    auto* progress = new QProgressDialog(QStringLiteral("Sayfalar hazırlanıyor..."),
                                         QStringLiteral("Vazgeç"), 0, 0, parent);
    progress->setObjectName(QStringLiteral("PreviewProgress"));
    progress->setWindowTitle(QString::fromUtf8(ReportPreview::kCaption));
    progress->setWindowModality(Qt::WindowModal);
    // Without this, reaching the maximum on the last page would reset the dialog before the
    // finished handler runs.
    progress->setAutoReset(false);
    // Zero shows the dialog at once instead of after the default delay.
    progress->setMinimumDuration(0);

    auto* watcher = new QFutureWatcher<PreparedPages>(progress);
    QObject::connect(watcher, &QFutureWatcherBase::progressRangeChanged, progress,
                     &QProgressDialog::setRange);
    QObject::connect(watcher, &QFutureWatcherBase::progressValueChanged, progress,
                     &QProgressDialog::setValue);
    QObject::connect(progress, &QProgressDialog::canceled, watcher, &QFutureWatcherBase::cancel);
    // The progress window is the parent's child and the watcher the progress window's: when
    // the parent goes, nothing is left to show the pages on.
    QObject::connect(watcher, &QFutureWatcherBase::finished, progress,
                     [watcher, progress, parent, &dialogs, help = std::move(help)] {
                         // Hidden, not closed: closing counts as cancelling.
                         progress->hide();
                         // Deferred because this runs inside a signal of the watcher, which is the
                         // dialog's child; deleting now would destroy the watcher mid-emission.
                         progress->deleteLater();
                         // No result also covers a preparation that stopped between pages on
                         // cancel.
                         if (watcher->isCanceled() || watcher->future().resultCount() == 0)
                             return;
                         auto* preview =
                             new ReportPreview(watcher->result(), dialogs, help, parent);
                         preview->show();
                     });
    // The future is set only after every connection exists, so no progress or finished signal can
    // be missed.
    watcher->setFuture(preparePages(std::move(request)));
    progress->show();
}

} // namespace pelvano::output
