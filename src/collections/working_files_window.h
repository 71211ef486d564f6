#pragma once

#include "reading/read_path.h"
#include "reading/section_context.h"
#include "reading/window_access.h"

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

class WorkingFilesTopBar;

// The working-files window TForm7: the user's own documents in "aa.dan", listed beside an
// editable viewer with its formatting bar. It deletes itself when closed.
class WorkingFilesWindow final : public QMainWindow, public reading::WindowAccess {
    Q_OBJECT
public:
    explicit WorkingFilesWindow(const reading::SectionContext& context, QWidget* parent = nullptr);
    ~WorkingFilesWindow() override;
    WorkingFilesWindow(const WorkingFilesWindow&) = delete;
    WorkingFilesWindow& operator=(const WorkingFilesWindow&) = delete;

    // Lists the working files; opens none of them. An unreadable archive is reported.
    void Anonimirketler1Click();
    // Opens the list's current working file into the viewer.
    void ListBox1Click();

    content::Section section() const override { return content::Section::WorkingFiles; }
    reading::WindowState& state() override { return *state_; }
    reading::DocumentViewer& viewer() override { return *viewer_; }
    reading::DocumentList& documentList() override { return *list_; }
    dialogs::UserDialogs& dialogs() override { return *context_.dialogs; }
    QWidget* widget() override { return this; }

signals:
    // The window has left the screen; it is deleted later.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    QWidget* buildReadingColumn(QWidget* parent);
    void showStateInFields();
    void FormCreate();
    void showList(bool shown);

    reading::SectionContext context_;
    std::unique_ptr<content::ContentArchive> archive_;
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
