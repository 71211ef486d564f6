#pragma once

#include "content/catalogue/catalogue.h"
#include "content/catalogue/section.h"

#include <QMenu>

#include <functional>

class QComboBox;

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::reading {
class DocumentViewer;
}

namespace pelvano::browser {

struct ContextMenuTable;
struct TargetedSearch;

struct ViewerContextMenuParts {
    reading::DocumentViewer* viewer;
    QComboBox* wordBox;
    dialogs::UserDialogs* dialogs;
    std::function<void()> searchHere; // searches the category on screen
    std::function<void(const content::CategoryDescriptor&)> searchIn; // loads, then searches
};

// The reading window's viewer context menu (PopupMenu1): its search commands first put the
// viewer's selection into the search box, then search the category on screen or load their
// own category and search it; the word-adding command (Ctrl+E, also without the menu open)
// appends the selection to the box as one more term. Copy, paste, select-all and find are the
// viewer's own commands under the window's captions.
class ViewerContextMenu final : public QMenu {
    Q_OBJECT
public:
    // The section must be one of the four reading sections.
    ViewerContextMenu(content::Section section, ViewerContextMenuParts parts,
                      QWidget* parent = nullptr);
    ViewerContextMenu(const ViewerContextMenu&) = delete;
    ViewerContextMenu& operator=(const ViewerContextMenu&) = delete;

private:
    void addRest();
    // Puts the selection into the search box (a blank one leaves the box as it is); false,
    // after the window's message, when the selection is too short for a command that checks it.
    bool takeSelection(bool checked, bool asIs);
    void addWord();
    bool refuseShortSelection(const QString& selection);

    const ContextMenuTable& table_;
    ViewerContextMenuParts parts_;
};

} // namespace pelvano::browser
