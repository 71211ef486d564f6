/*
 * Runs a reading window's favourites commands against a favourites archive opened with the
 * section's content password. Each command asks the user through the window's dialogs, changes the
 * archive and reports a failure with the archive's file name and the reason. Removing one entry
 * works only while the window shows the favourites archive and lists it again afterwards. Removing
 * all of them keeps only the description entry and puts it on screen.
 */
#include "browser/section_favourites.h"

#include "browser/category_listing.h"
#include "content/archive/content_archive.h"
#include "content/install/password_roles.h"
#include "dialogs/user_dialogs.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_list.h"
#include "reading/window/status_texts.h"
#include "reading/window/window_access.h"
#include "reading/window/window_state.h"

namespace pelvano::browser {
namespace {

using Answer = dialogs::UserDialogs::Answer;

QString onlyFavouritesText() {
    return QStringLiteral("Sadece popüler dosyalardan silme işlemi yapabilirsiniz!");
}

QString archiveGoneText() {
    return QStringLiteral("Dosya silinmiş?");
}

} // namespace

// row_ must be declared before favourites_, because favourites_ is built from the row's archive
// name.
SectionFavourites::SectionFavourites(reading::WindowAccess& window,
                                     content::ContentArchive& archive,
                                     const content::InstallSettings& settings)
    : window_(window), archive_(archive), row_(content::favouritesCategory(window.section())),
      favourites_(archive, row_.archiveName(),
                  settings.password(content::contentPasswordRole(window.section()))) {}

// The message is the leading text, a line break, then "file name: reason".
void SectionFavourites::informAbout(const QString& leading, const QString& reason) {
    window_.dialogs().inform(
        window_.widget(),
        QStringLiteral("%1\n%2: %3").arg(leading, favourites_.fileName(), reason));
}

// The screen stays as it was; the new favourite is listed when the favourites are shown.
void SectionFavourites::addOpenDocument() {
    const reading::WindowState& state = window_.state();
    const QString title = state.currentTitle();
    if (window_.dialogs().askYesNoCancel(
            window_.widget(),
            title + QStringLiteral("  Dosyası Popüler dosyalara eklenecek eminmisiniz ?")) ==
        Answer::Yes) {
        QString error;
        if (!favourites_.add(collections::favouriteName(state.header(), title),
                             window_.viewer().documentRtf(), &error)) {
            informAbout(QStringLiteral("Popüler dosyasına eklenemedi."), error);
            return;
        }
    }
    // This check runs after the question whatever the answer, so an archive that can no longer be
    // read is reported even when nothing was added.
    if (!favourites_.isReadable())
        window_.dialogs().inform(window_.widget(), archiveGoneText());
}

void SectionFavourites::removeSelectedFavourite() {
    reading::DocumentList& list = window_.documentList();
    // The window must be showing the favourites archive, judged by comparing archive names; with
    // any other archive the user gets the explanation and nothing changes.
    if (window_.state().archiveName() != favourites_.fileName()) {
        window_.dialogs().inform(window_.widget(), onlyFavouritesText());
        return;
    }
    // With no current row (-1) the command returns without a message.
    if (list.currentRow() < 0)
        return;
    const QString name = list.currentTitle();
    // The description entry can never be removed on its own; only removeAllButDescription keeps it
    // apart.
    if (name == collections::favouritesDescriptionName()) {
        window_.dialogs().inform(window_.widget(), onlyFavouritesText());
        return;
    }
    if (window_.dialogs().askYesNoCancel(
            window_.widget(), name + QStringLiteral("  Dosyası silinecek eminmisiniz ?")) ==
        Answer::Yes) {
        QString error;
        if (!favourites_.remove(name, &error)) {
            informAbout(QStringLiteral("Dosya Silinemedi"), error);
            return;
        }
    }
    // The list is rebuilt whatever the answer was, so it always reflects the archive as it now is.
    if (!relist())
        window_.dialogs().inform(window_.widget(), archiveGoneText());
}

bool SectionFavourites::relist() {
    // The titles and the viewer are emptied before the archive is read, so an unreadable archive
    // leaves an empty list and viewer rather than stale ones.
    window_.state().setTitles({});
    window_.viewer().clear();
    const std::optional<CategoryListing> listing = listCategory(archive_, row_);
    if (!listing)
        return false;
    window_.state().setTitles(listing->titles);
    // Selects the first title, or no row (-1) when the listing is empty.
    window_.documentList().setCurrentRow(listing->titles.isEmpty() ? -1 : 0);
    return true;
}

// The description is read before anything changes and stays in the archive with its stored
// bytes: the archive is rewritten once, without the other entries.
void SectionFavourites::removeAllButDescription() {
    if (window_.dialogs().askYesNoCancel(
            window_.widget(), QStringLiteral("Popüler dosyası tamamen silinecek eminmisiniz ?")) !=
        Answer::Yes)
        return;
    QString error;
    const std::optional<QByteArray> description = favourites_.keepOnlyDescription(&error);
    // The archive is left unchanged on this path.
    if (!description) {
        informAbout(QStringLiteral("Açıklama okunamadığı için popüler kayıtlar silinmedi."), error);
        return;
    }
    const QString name = collections::favouritesDescriptionName();
    reading::WindowState& state = window_.state();
    // After the rewrite the state points at the favourites archive and row, and the viewer shows
    // the returned description bytes directly instead of reading the archive again. The list then
    // holds that one title, selected.
    state.showArchive(favourites_.fileName(), &row_);
    window_.viewer().loadEntryData(*description);
    state.setCurrentTitle(name);
    state.setTitles({name});
    window_.documentList().setCurrentRow(0);
    state.setHeader(QStringLiteral("POPÜLER İŞLEMLER"));
}

} // namespace pelvano::browser
