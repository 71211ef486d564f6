#pragma once

#include <QFrame>

class QLabel;

namespace pelvano::reading {
class CommandBinder;
class DocumentViewer;
} // namespace pelvano::reading

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::collections {

// The working-files window's top bar: its commands (show the list, full page, the output
// buttons), the list header and the formatting bar of the viewer.
class WorkingFilesTopBar final : public QFrame {
    Q_OBJECT
public:
    WorkingFilesTopBar(const reading::CommandBinder& commands, reading::DocumentViewer* viewer,
                       dialogs::UserDialogs* dialogs, QWidget* parent = nullptr);
    WorkingFilesTopBar(const WorkingFilesTopBar&) = delete;
    WorkingFilesTopBar& operator=(const WorkingFilesTopBar&) = delete;

    QLabel* listHeader() const { return listHeader_; }

private:
    QLabel* listHeader_;
};

} // namespace pelvano::collections
