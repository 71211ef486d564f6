#pragma once

#include "content/install_settings.h"
#include "content/section.h"
#include "reading/document_preparer.h"

#include <QString>

class QWidget;

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::content {
class ContentArchive;
}

namespace pelvano::reading {

class DocumentViewer;
class WindowState;

// Takes one entry of an archive into the window's viewer, guarded against a read that
// starts while another one is running. The password is the one the archive's role asks
// for in this window (start page, working files, the window's own content).
class ReadPath {
public:
    enum class Result {
        Loaded,
        Busy,       // another read was running: nothing done
        NotRead,    // archive unreadable, entry absent, wrong password or damaged data
        LoadFailed, // the bytes claimed rich text that could not be loaded
    };

    ReadPath(content::ContentArchive& archive, const content::InstallSettings& settings,
             content::Section section, WindowState& state, DocumentViewer& viewer);
    ReadPath(const ReadPath&) = delete;
    ReadPath& operator=(const ReadPath&) = delete;

    // `prepare` runs on the document before the viewer shows it.
    Result UnzipToRichEdit(const QString& archiveName, const QString& title,
                           const DocumentPreparer& prepare = {});

    // 1 while an entry is being read into the viewer, else 0.
    int ArchiveBusy() const;

private:
    content::ContentArchive& archive_;
    const content::InstallSettings& settings_;
    content::Section section_;
    WindowState& state_;
    DocumentViewer& viewer_;
};

// A document that cannot be read leaves the viewer empty; only rich text that fails to load
// is reported, in the viewer's own words.
void reportReadResult(ReadPath::Result result, dialogs::UserDialogs& dialogs, QWidget* parent);

} // namespace pelvano::reading
