#pragma once

#include "browser/section_profile.h"

#include <QToolBar>

class QLineEdit;

namespace pelvano::browser {

// The editors' tool bar, hidden from readers. It holds the window's archive-name field
// (the archive the list shows; every read re-opens the archive named there) and its title
// field (the document last opened). Its commands are not offered: they stay disabled.
class MaintenanceToolBar final : public QToolBar {
    Q_OBJECT
public:
    MaintenanceToolBar(const ControlNames& names, QWidget* parent = nullptr);
    MaintenanceToolBar(const MaintenanceToolBar&) = delete;
    MaintenanceToolBar& operator=(const MaintenanceToolBar&) = delete;

    QLineEdit* archiveNameField() const { return archiveNameField_; }
    QLineEdit* titleField() const { return titleField_; }

private:
    QLineEdit* archiveNameField_;
    QLineEdit* titleField_;
};

} // namespace pelvano::browser
