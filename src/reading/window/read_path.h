#pragma once

#include "content/catalogue/section.h"
#include "content/install/install_settings.h"
#include "reading/viewer/document_preparer.h"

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

// What one read did. A kind converts to a result and results compare by kind, so a caller
// tests `readIntoViewer(...) == ReadResult::Loaded`.
class ReadResult {
public:
    enum Kind {
        Loaded,
        Busy,       // another read was running: nothing done
        NotRead,    // archive unreadable, entry absent, wrong password or damaged data
        LoadFailed, // the bytes claimed rich text that could not be loaded
        TooLarge,   // the document passes a window limit: the viewer is left as it was
    };

    ReadResult(Kind kind) : kind_(kind) {}
    static ReadResult tooLarge(QString message);

    Kind kind() const { return kind_; }
    // For TooLarge: the message naming the document and the limit.
    const QString& message() const { return message_; }

    friend bool operator==(const ReadResult& a, const ReadResult& b) { return a.kind_ == b.kind_; }

private:
    Kind kind_;
    QString message_;
};

// Takes one entry of an archive into the window's viewer, guarded against a read that
// starts while another one is running. The password is the one the archive's role asks
// for in this window (start page, working files, the window's own content). A document past
// the window's limits (document_limits.h) is refused before it is inflated or loaded, so the
// viewer never holds part of it.
class ReadPath {
public:
    using Result = ReadResult;

    ReadPath(content::ContentArchive& archive, const content::InstallSettings& settings,
             content::Section section, WindowState& state, DocumentViewer& viewer);
    ReadPath(const ReadPath&) = delete;
    ReadPath& operator=(const ReadPath&) = delete;

    // `prepare` runs on the document before the viewer shows it.
    Result readIntoViewer(const QString& archiveName, const QString& title,
                          const DocumentPreparer& prepare = {});

    // An entry is being read into the viewer.
    bool isArchiveBusy() const;

private:
    content::ContentArchive& archive_;
    const content::InstallSettings& settings_;
    content::Section section_;
    WindowState& state_;
    DocumentViewer& viewer_;
};

// A document that cannot be read leaves the viewer empty; rich text that fails to load is
// reported in the viewer's own words, a document past a limit with the limit.
void reportReadResult(const ReadPath::Result& result, dialogs::UserDialogs& dialogs,
                      QWidget* parent);

} // namespace pelvano::reading
