#pragma once

#include <QMenu>

namespace pelvano::reading {
class DocumentViewer;
}

namespace pelvano::collections {

// The working-files viewer's context menu: undo; cut, copy, paste; select all, bold, find.
// Ctrl+B makes the current text bold (or plain again) in the viewer without the menu too;
// the other keys are the viewer's own.
class WorkingFilesContextMenu final : public QMenu {
    Q_OBJECT
public:
    explicit WorkingFilesContextMenu(reading::DocumentViewer& viewer, QWidget* parent = nullptr);
    WorkingFilesContextMenu(const WorkingFilesContextMenu&) = delete;
    WorkingFilesContextMenu& operator=(const WorkingFilesContextMenu&) = delete;
};

} // namespace pelvano::collections
