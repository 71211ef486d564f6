/*
 * Reads one archive entry into the viewer through a fixed order of checks: the busy guard, opening
 * the archive, the declared size, extraction with the role's password, the counts of the read
 * bytes, then the viewer's load. Each step that fails returns its own kind of result, and
 * reportReadResult turns two of those kinds into a message.
 */
#include "read_path.h"

#include "content/archive/content_archive.h"
#include "content/install/password_roles.h"
#include "dialogs/user_dialogs.h"
#include "document_limits.h"
#include "reading/viewer/document_viewer.h"
#include "window_state.h"

#include <QScopeGuard>

namespace pelvano::reading {

ReadResult ReadResult::tooLarge(QString message) {
    ReadResult result(TooLarge);
    result.message_ = std::move(message);
    return result;
}

ReadPath::ReadPath(content::ContentArchive& archive, const content::InstallSettings& settings,
                   content::Section section, WindowState& state, DocumentViewer& viewer)
    : archive_(archive), settings_(settings), section_(section), state_(state), viewer_(viewer) {}

bool ReadPath::isArchiveBusy() const {
    return state_.busy();
}

ReadPath::Result ReadPath::readIntoViewer(const QString& archiveName, const QString& title,
                                          const DocumentPreparer& prepare) {
    // Both the archive's busy state and the window's are tested, so this read also waits on a read
    // the archive already has running.
    if (archive_.isBusy() || state_.busy())
        return Result::Busy;
    state_.setBusy(true);
    // The guard clears busy on every return below, the early ones included.
    const auto idle = qScopeGuard([this] { state_.setBusy(false); });
    if (!archive_.openArchive(archiveName))
        return Result::NotRead;
    // An entry whose size is unknown counts as 0 and passes here; the extraction below is still
    // capped at kMaxDocumentBytes.
    if (auto refusal = entrySizeRefusal(title, archive_.entrySize(title).value_or(0)))
        return Result::tooLarge(std::move(*refusal));
    const auto data = archive_.extractEntry(
        title, settings_.password(content::archivePasswordRole(section_, archiveName)),
        kMaxDocumentBytes);
    if (!data)
        return Result::NotRead;
    if (auto refusal = documentSizeRefusal(title, *data))
        return Result::tooLarge(std::move(*refusal));
    return viewer_.loadEntryData(*data, prepare) ? Result::Loaded : Result::LoadFailed;
}

void reportReadResult(const ReadPath::Result& result, dialogs::UserDialogs& dialogs,
                      QWidget* parent) {
    // Busy and NotRead show no message here.
    if (result == ReadPath::Result::LoadFailed)
        dialogs.inform(parent, QStringLiteral("Failed to Load Stream"));
    else if (result == ReadPath::Result::TooLarge)
        dialogs.inform(parent, result.message());
}

} // namespace pelvano::reading
