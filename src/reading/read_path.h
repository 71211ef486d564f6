#pragma once

#include "content/install_settings.h"
#include "content/section.h"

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

// Takes one entry of an archive into the window's viewer, guarded against a read that
// starts while another one is running.
class ReadPath {
public:
    enum class Result {
        Loaded,
        Busy,       // another read was running: nothing done
        NotRead,    // archive unreadable, entry absent, wrong password or damaged data
        LoadFailed, // the bytes claimed rich text that could not be loaded
    };

    ReadPath(content::ContentArchive& archive, const content::InstallSettings& settings,
             content::Section section, DocumentViewer& viewer);
    ReadPath(const ReadPath&) = delete;
    ReadPath& operator=(const ReadPath&) = delete;

    // With the window's own content password.
    Result UnzipToRichEdit(const QString& archiveName, const QString& title);
    // With the start-page password.
    Result UnzipToRichEditG(const QString& archiveName, const QString& title);

    // 1 while an entry is being read into the viewer, else 0.
    int ArchiveBusy() const { return archiveBusy_; }

private:
    Result read(const QString& archiveName, const QString& title, content::PasswordRole role);

    content::ContentArchive& archive_;
    const content::InstallSettings& settings_;
    content::Section section_;
    DocumentViewer& viewer_;
    int archiveBusy_ = 0;
};

// A document that cannot be read leaves the viewer empty; only rich text that fails to load
// is reported, in the viewer's own words.
void reportReadResult(ReadPath::Result result, dialogs::UserDialogs& dialogs, QWidget* parent);

} // namespace pelvano::reading
