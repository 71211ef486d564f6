/*
 * Loads one archive entry into the document viewer. The two public calls differ only in the
 * password role: the section's content role, or the start page's. read opens the archive, extracts
 * the entry with that role's password and loads the bytes, reporting which step failed. Only a
 * load failure produces a message, in reportReadResult.
 */
#include "reading/read_path.h"

#include "content/content_archive.h"
#include "content/password_roles.h"
#include "dialogs/user_dialogs.h"
#include "reading/document_viewer.h"

#include <QScopeGuard>

namespace pelvano::reading {

ReadPath::ReadPath(content::ContentArchive& archive, const content::InstallSettings& settings,
                   content::Section section, DocumentViewer& viewer)
    : archive_(archive), settings_(settings), section_(section), viewer_(viewer) {}

ReadPath::Result ReadPath::UnzipToRichEdit(const QString& archiveName, const QString& title) {
    return read(archiveName, title, content::contentPasswordRole(section_));
}

ReadPath::Result ReadPath::UnzipToRichEditG(const QString& archiveName, const QString& title) {
    return read(archiveName, title, content::PasswordRole::StartPage);
}

ReadPath::Result ReadPath::read(const QString& archiveName, const QString& title,
                                content::PasswordRole role) {
    // Refuses while the archive is busy or this path is already reading, so a nested call returns
    // Busy instead of reusing the archive mid-read.
    if (archive_.isBusy() || archiveBusy_ == 1)
        return Result::Busy;
    archiveBusy_ = 1;
    // The guard clears the flag on every return, failures included, so a failed read never leaves
    // the path stuck busy.
    const auto idle = qScopeGuard([this] { archiveBusy_ = 0; });
    if (!archive_.OpenArchive(archiveName))
        return Result::NotRead;
    const auto data = archive_.ExtractEntry(title, settings_.password(role));
    if (!data)
        return Result::NotRead;
    // Bytes that were extracted but could not be shown give LoadFailed, kept apart from NotRead.
    return viewer_.loadEntryData(*data) ? Result::Loaded : Result::LoadFailed;
}

void reportReadResult(ReadPath::Result result, dialogs::UserDialogs& dialogs, QWidget* parent) {
    // Busy and NotRead show nothing here.
    if (result == ReadPath::Result::LoadFailed)
        dialogs.inform(parent, QStringLiteral("Failed to Load Stream"));
}

} // namespace pelvano::reading
