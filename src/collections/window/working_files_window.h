#pragma once

#include "reading/window/read_path.h"
#include "reading/window/section_context.h"
#include "reading/window/window_access.h"

#include <QMainWindow>

#include <memory>

class QLineEdit;
class QToolButton;

namespace pelvano::content {
class ContentArchive;
}

namespace pelvano::reading {
class CommandBinder;
class DocumentList;
class DocumentViewer;
class PanelStatusBar;
class WindowState;
} // namespace pelvano::reading

namespace pelvano::collections {

class WorkingFilesArchive;
class WorkingFilesTopBar;

// The working-files window TForm7: the user's own documents in "aa.dan", listed beside an
// editable viewer with its formatting bar. Typed text is never dropped unasked: opening
// another file, deleting one and every way of closing first ask whether to store it, and a
// Cancel keeps the window as it is (a refused close). It deletes itself when closed.
class WorkingFilesWindow final : public QMainWindow, public reading::WindowAccess {
    Q_OBJECT
public:
    explicit WorkingFilesWindow(const reading::SectionContext& context, QWidget* parent = nullptr);
    ~WorkingFilesWindow() override;
    WorkingFilesWindow(const WorkingFilesWindow&) = delete;
    WorkingFilesWindow& operator=(const WorkingFilesWindow&) = delete;

    // Lists the working files; opens none of them. An unreadable archive is reported.
    void listWorkingFiles();
    // Stores the viewer's document under the name field's text after asking, then opens it.
    void storeWorkingFile();
    // Deletes the list's current working file after asking.
    void deleteWorkingFile();

    content::Section section() const override { return content::Section::WorkingFiles; }
    reading::WindowState& state() override { return *state_; }
    reading::DocumentViewer& viewer() override { return *viewer_; }
    reading::DocumentList& documentList() override { return *list_; }
    dialogs::UserDialogs& dialogs() override { return *context_.dialogs; }
    // Opens the list's current working file into the viewer, after the unsaved-text
    // question.
    void openCurrentItem() override;
    QWidget* widget() override { return this; }
    // The viewer and the list take the shared colours; the window has no colours of its own.
    reading::ColourTargets colourTargets() override;

signals:
    // The window has left the screen; it is deleted later.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    QWidget* buildReadingColumn(QWidget* parent);
    void showStateInFields();
    void showStartPage();
    void showList(bool shown);
    // The unsaved-text question: true when the caller may go on (nothing to store, stored,
    // or discarded), false on Cancel or when the store failed.
    bool mayLeaveDocument();
    // Stores the viewer's document under the name; a refused name or a failed write is
    // reported and keeps the text and its modified flag.
    bool storeViewerDocument(const QString& name);
    void setFileName(const QString& name) { fileName_ = name; }
    void openWorkingFile(const QString& title);
    void selectTitle(const QString& title);

    reading::SectionContext context_;
    std::unique_ptr<content::ContentArchive> archive_;
    std::unique_ptr<WorkingFilesArchive> files_;
    // The name of the working file opened or stored last (empty before either).
    QString fileName_;
    reading::WindowState* state_;
    std::unique_ptr<reading::CommandBinder> commands_;
    reading::DocumentViewer* viewer_ = nullptr;
    std::unique_ptr<reading::ReadPath> readPath_;
    WorkingFilesTopBar* topBar_ = nullptr;
    reading::DocumentList* list_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QToolButton* storeButton_ = nullptr;
    QLineEdit* archiveNameField_ = nullptr;
    QLineEdit* titleField_ = nullptr;
    reading::PanelStatusBar* statusBar_ = nullptr;
};

} // namespace pelvano::collections
