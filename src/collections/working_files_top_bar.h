#pragma once

#include <QFrame>
#include <QStyle>

class QLabel;
class QToolButton;

namespace pelvano::reading {
class DocumentViewer;
}

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::collections {

// The working-files window's top bar: show the list, full page, the output buttons, the list
// header and the formatting bar of the viewer.
class WorkingFilesTopBar final : public QFrame {
    Q_OBJECT
public:
    WorkingFilesTopBar(reading::DocumentViewer* viewer, dialogs::UserDialogs* dialogs,
                       QWidget* parent = nullptr);
    WorkingFilesTopBar(const WorkingFilesTopBar&) = delete;
    WorkingFilesTopBar& operator=(const WorkingFilesTopBar&) = delete;

    QLabel* listHeader() const { return listHeader_; }

signals:
    // true: show the list beside the viewer; false: the viewer takes the width.
    void listShown(bool shown);

private:
    QToolButton* addButton(const char* name, const char* hint, QStyle::StandardPixmap picture);

    QLabel* listHeader_;
};

} // namespace pelvano::collections
