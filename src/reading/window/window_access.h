#pragma once

#include "content/catalogue/section.h"
#include "reading/window/colour_targets.h"

class QWidget;

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::reading {

class DocumentList;
class DocumentViewer;
class WindowState;

// What a command handler may reach of the window it runs in. Handlers read the archive and
// titles from the state, never from the window's fields.
class WindowAccess {
public:
    virtual ~WindowAccess() = default;
    virtual content::Section section() const = 0;
    virtual WindowState& state() = 0;
    virtual DocumentViewer& viewer() = 0;
    virtual DocumentList& documentList() = 0;
    virtual dialogs::UserDialogs& dialogs() = 0;
    // Opens the document list's current item into the viewer, as a click on it does.
    virtual void openCurrentItem() = 0;
    // The parent for messages and dialogs.
    virtual QWidget* widget() = 0;
    // Which of the window's controls take which appearance colour.
    virtual ColourTargets colourTargets() = 0;
};

} // namespace pelvano::reading
