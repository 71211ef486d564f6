#pragma once

#include "browser/section_profile.h"

#include <QToolBar>

class QLineEdit;

namespace pelvano::reading {
class CommandBinder;
}

namespace pelvano::browser {

// The editors' tool bar, hidden from readers. It shows the window's archive-name field and
// title field (the archive on screen and the document last opened) and the editors'
// commands of the window's table.
class MaintenanceToolBar final : public QToolBar {
    Q_OBJECT
public:
    MaintenanceToolBar(const ControlNames& names, const reading::CommandBinder& commands,
                       QWidget* parent = nullptr);
    MaintenanceToolBar(const MaintenanceToolBar&) = delete;
    MaintenanceToolBar& operator=(const MaintenanceToolBar&) = delete;

    QLineEdit* archiveNameField() const { return archiveNameField_; }
    QLineEdit* titleField() const { return titleField_; }

private:
    QLineEdit* archiveNameField_;
    QLineEdit* titleField_;
};

} // namespace pelvano::browser
