/*
 * Registers the export, mail and print-preview commands of a reading window and carries them out
 * from what the window shows. Each command gathers the viewer's document and the window's header
 * and title, and the page design comes from the window's section. PDF export and the preview lay
 * pages out from the document's RTF on a worker thread, other formats are exported at once, and
 * mail goes to the MailClient.
 */
#include "output_commands.h"

#include "content/install/install_settings.h"
#include "dialogs/user_dialogs.h"
#include "output/core/document_export.h"
#include "output/core/export_file.h"
#include "output/mail/mail_client.h"
#include "prepared_pages.h"
#include "preview_opener.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/command_handlers.h"
#include "reading/window/window_access.h"
#include "reading/window/window_state.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>

namespace pelvano::output {

namespace {

using reading::WindowAccess;
using reading::WindowCommand;

constexpr const char* kExportCaption = "Nivora Pelvano - Word'e Aktarma";

ReportFrame reportFrame(WindowAccess& window, const content::InstallSettings* settings) {
    // Working-files windows get the short design and all other sections the full one; without
    // install settings the banner is empty.
    const bool workingFiles = window.section() == content::Section::WorkingFiles;
    return {.which = workingFiles ? ReportTemplate::Short : ReportTemplate::Full,
            .texts = reportTexts(window.state().header(),
                                 settings ? settings->bannerTextWithPhone() : QString())};
}

PageRequest pageRequest(WindowAccess& window, const ReportFrame& frame) {
    // The RTF and default font let the worker rebuild the document on its own thread instead of
    // sharing the viewer's.
    return {.rtf = window.viewer().documentRtf(),
            .font = window.viewer().document()->defaultFont(),
            .which = frame.which,
            .texts = frame.texts};
}

// The pages are laid out and written on a worker thread, as the preview's are; a failure is
// told when the writing ends.
void exportPdf(WindowAccess& window, const QString& path, const ReportFrame& frame) {
    QWidget* parent = window.widget();
    dialogs::UserDialogs& dialogs = window.dialogs();
    // The watcher and the handler's connection are tied to the window widget, so neither outlives
    // the window.
    auto* watcher = new QFutureWatcher<QString>(parent);
    QObject::connect(watcher, &QFutureWatcherBase::finished, parent,
                     [watcher, parent, &dialogs, path] {
                         const QString reason = watcher->result();
                         watcher->deleteLater();
                         // A null reason means the file was written; only a failure is told.
                         if (!reason.isNull())
                             dialogs.inform(parent, cannotCreateText(path, reason));
                     });
    watcher->setFuture(writePdfPages(pageRequest(window, frame), path));
}

void exportShown(WindowAccess& window, const content::InstallSettings* settings) {
    dialogs::UserDialogs& dialogs = window.dialogs();
    const auto target = dialogs.chooseSaveTarget(window.widget(), QString::fromUtf8(kExportCaption),
                                                 {}, exportFilters());
    if (target.path.isEmpty())
        return;
    const ExportFormat format = formatOfFilter(target.filter);
    const QString path = exportPath(target.path, format);
    if (QFileInfo::exists(path) &&
        dialogs.askYesNo(window.widget(), QString::fromUtf8(kOverwriteQuestion)) !=
            dialogs::UserDialogs::Answer::Yes)
        return;
    // PDF returns at once and reports later; the other formats are written here and reported
    // before return.
    if (format == ExportFormat::Pdf) {
        exportPdf(window, path, reportFrame(window, settings));
        return;
    }
    QString reason;
    if (!exportDocument(*window.viewer().document(), format, path, reportFrame(window, settings),
                        &reason))
        dialogs.inform(window.widget(), cannotCreateText(path, reason));
}

void mailShown(WindowAccess& window, MailClient& mail) {
    const MailRequest request{.subject = window.state().header(),
                              .plainText = window.viewer().toPlainText(),
                              .title = window.state().currentTitle(),
                              .rtf = window.viewer().documentRtf()};
    dialogs::UserDialogs& dialogs = window.dialogs();
    // The failure handler may run long after this call, when the mail program exits, so it holds a
    // guarded pointer; once the window is gone the message gets a null parent.
    QPointer<QWidget> parent(window.widget());
    QString message;
    const auto failed = [&dialogs, parent](const QString& text) {
        dialogs.inform(parent.data(), text);
    };
    if (!mail.compose(request, failed, &message))
        dialogs.inform(window.widget(), message);
}

void previewShown(WindowAccess& window, const OutputServices& services) {
    openReportPreview(pageRequest(window, reportFrame(window, services.settings)), window.widget(),
                      window.dialogs(), services.openHelp);
}

} // namespace

void addOutputCommands(reading::CommandHandlers& handlers, const OutputServices& services) {
    handlers.add(WindowCommand::Export, [settings = services.settings](WindowAccess& window) {
        exportShown(window, settings);
    });
    // Without a MailClient no Mail command is added.
    if (services.mail) {
        handlers.add(WindowCommand::Mail,
                     [mail = services.mail](WindowAccess& window) { mailShown(window, *mail); });
    }
    // services is copied into the handler, so the help opener and settings pointer go with the
    // command.
    handlers.add(WindowCommand::PrintPreview,
                 [services](WindowAccess& window) { previewShown(window, services); });
}

} // namespace pelvano::output
