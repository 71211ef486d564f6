#include "editor_commands.h"

#include "content/archive/content_archive.h"
#include "content/archive/entry_writer.h"
#include "content/install/install_settings.h"
#include "content/install/password_roles.h"
#include "dialogs/user_dialogs.h"
#include "entry_relisting.h"
#include "picture_insert.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/command_handlers.h"
#include "reading/window/document_list.h"
#include "reading/window/status_texts.h"
#include "reading/window/window_access.h"
#include "reading/window/window_state.h"
#include "rtf/rtf_document.h"

#include <QStringList>

#include <utility>

namespace pelvano::maintenance {
namespace {

using dialogs::UserDialogs;

bool confirmed(reading::WindowAccess& window, const QString& question) {
    return window.dialogs().askYesNoCancel(window.widget(), question) == UserDialogs::Answer::Yes;
}

void inform(reading::WindowAccess& window, const QString& text) {
    window.dialogs().inform(window.widget(), text);
}

QString droppedContentQuestion(rtf::DroppedContent dropped) {
    static const std::pair<rtf::Dropped, const char*> kNames[] = {
        {rtf::Dropped::Footnotes, "dipnotlar"},
        {rtf::Dropped::HeadersFooters, "üst ve alt bilgiler"},
        {rtf::Dropped::Comments, "yorumlar"},
        {rtf::Dropped::Shapes, "şekiller"},
        {rtf::Dropped::Fields, "alan kodları"},
        {rtf::Dropped::Objects, "nesneler"},
        {rtf::Dropped::DeepGroups, "çok derin iç içe geçmiş metin"},
    };
    QStringList names;
    for (const auto& [content, name] : kNames) {
        if (dropped.testFlag(content))
            names << QString::fromUtf8(name);
    }
    return QStringLiteral("Bu belge kaydedilirse şunlar kaybolacak: %1.\nYine de kaydedilsin mi?")
        .arg(names.join(QStringLiteral(", ")));
}

// A document read with content the writer drops is stored only when the editor accepts
// the loss; a document that came without such content asks nothing.
bool lossAccepted(reading::WindowAccess& window) {
    const rtf::DroppedContent dropped = rtf::droppedContent(*window.viewer().document());
    return !dropped ||
           window.dialogs().askYesNo(window.widget(), droppedContentQuestion(dropped)) ==
               UserDialogs::Answer::Yes;
}

// "Sakla": the viewer's document, as RTF from memory, under the title field's name. The
// modified mark clears only once the archive holds it.
void storeEntry(reading::WindowAccess& window, const QString& programFolder,
                const content::InstallSettings& settings) {
    const QString title = window.state().currentTitle();
    const QString archiveName = window.state().archiveName();
    if (!lossAccepted(window))
        return;
    if (!confirmed(window, title + QStringLiteral("  Dosyası Eklenecek eminmisiniz ?")))
        return;
    QString refused;
    if (!content::checkEntryName(title, &refused)) {
        inform(window, QStringLiteral("Cannot create file \"%1\". %2").arg(title, refused));
        return;
    }
    content::ContentArchive archive(programFolder);
    if (!archive.openArchive(archiveName)) {
        inform(window, reading::couldNotOpenText(archiveName));
        return;
    }
    const content::PasswordRole role = content::archivePasswordRole(window.section(), archiveName);
    if (!archive.addEntry(title, window.viewer().documentRtf(), settings.password(role))) {
        inform(window, archive.errorString());
        return;
    }
    window.viewer().document()->setModified(false);

    const Relisting& relisting = relistingOf(window.section());
    const bool startPage = content::isStartPageArchive(archiveName);
    if (!relisting.everyArchive && !startPage)
        return;
    if (relistArchive(window, archive, archiveName, relisting.order) && startPage &&
        relisting.opensFirst)
        window.openCurrentItem();
}

// The order a list read again after "Sil" keeps: the category's own when the archive on
// screen is one, so that deleting a document does not turn the list around; the window's
// order for the start page and for an archive an editor named.
content::ListOrder orderAfterDelete(const reading::WindowState& state, content::Section section) {
    const content::CategoryDescriptor* row = state.row();
    if (row != nullptr && row->archiveName() == state.archiveName())
        return row->order;
    return relistingOf(section).order;
}

// "Sil": the list's current item, named in the question, from the archive-name field's
// archive; the list is read again, the viewer stays empty and the title field with it.
void deleteEntry(reading::WindowAccess& window, const QString& programFolder) {
    const QString item = window.documentList().currentTitle();
    if (item.isEmpty() ||
        !confirmed(window, item + QStringLiteral("  Dosyası silinecek eminmisiniz ?")))
        return;
    const QString archiveName = window.state().archiveName();
    const content::ListOrder order = orderAfterDelete(window.state(), window.section());
    content::ContentArchive archive(programFolder);
    if (!archive.openArchive(archiveName) || !archive.deleteEntries({item}))
        inform(window, QStringLiteral("Dosya Silinemedi"));
    relistArchive(window, archive, archiveName, order);
    window.state().setCurrentTitle(QString());
}

} // namespace

void addEditorCommands(reading::CommandHandlers& handlers, const QString& programFolder,
                       const content::InstallSettings& settings) {
    handlers.add(reading::WindowCommand::StoreEntry,
                 [programFolder, &settings](reading::WindowAccess& window) {
                     storeEntry(window, programFolder, settings);
                 });
    handlers.add(
        reading::WindowCommand::DeleteEntry,
        [programFolder](reading::WindowAccess& window) { deleteEntry(window, programFolder); });
    handlers.add(reading::WindowCommand::InsertPicture,
                 [](reading::WindowAccess& window) { insertPicture(window); });
}

} // namespace pelvano::maintenance
