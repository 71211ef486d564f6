#pragma once

#include "content/catalogue/catalogue.h"
#include "reading/viewer/window_command.h"

#include <QString>

#include <vector>

class QAbstractButton;
class QWidget;

namespace pelvano::reading {

// What a feature may put into a reading window and read of it beside its commands: groups of
// controls on the editors' tool bar, a panel first on that bar, and the window's values it
// works with. The window owns what is put in; the feature keeps the values its parts hold.
class WindowParts {
public:
    virtual ~WindowParts() = default;

    // A button showing the window's command of the editors' tool bar, made for a group of
    // that bar; null when the window does not offer the command there.
    virtual QAbstractButton* commandButton(WindowCommand command) = 0;
    // A group of the editors' tool bar, after the entry's controls: it wraps onto a further
    // row as a whole, and Tab walks it in order. Null controls are left out.
    virtual void addToolGroup(const std::vector<QWidget*>& controls) = 0;
    // A panel first on the editors' tool bar, taking no room while hidden.
    virtual void addToolPanel(QWidget* panel) = 0;
    // Every control that reads or writes an archive or changes what the window shows: what a
    // long run holds off. The tool bar's panels are not among them.
    virtual std::vector<QWidget*> archiveControls() = 0;

    // The format bar's face and the text of its size box.
    virtual QString fontName() const = 0;
    virtual QString fontSizeText() const = 0;
    // Ticks or clears the search bar's "Aktif".
    virtual void setSearchActive(bool active) = 0;
    // Loads a category of the window's catalogue as its menu command does.
    virtual void loadCategory(const content::CategoryDescriptor& row) = 0;
};

} // namespace pelvano::reading
