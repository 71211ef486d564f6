#pragma once

#include "browser/section_context.h"

#include <QMainWindow>

namespace pelvano::collections {

// The working-files window TForm7: the user's own documents in "aa.dan".
class WorkingFilesWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit WorkingFilesWindow(const browser::SectionContext& context, QWidget* parent = nullptr);
    WorkingFilesWindow(const WorkingFilesWindow&) = delete;
    WorkingFilesWindow& operator=(const WorkingFilesWindow&) = delete;

signals:
    // The window has left the screen; it is deleted later.
    void closed();
};

} // namespace pelvano::collections
