/*
 * Gives the shared reading features a narrow view of one section window. Tool groups and panels go
 * to the maintenance tool bar, font values come from the format bar, the active box belongs to the
 * search bar, and category loads go back to the window. Every collaborator is held by reference,
 * so the window and its bars must outlive this object.
 */
#include "browser/section_window_parts.h"

#include "browser/maintenance_tool_bar.h"
#include "browser/search_bar.h"
#include "browser/section_commands.h"
#include "browser/section_window.h"
#include "reading/viewer/format_bar.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QToolButton>

namespace pelvano::browser {

SectionWindowParts::SectionWindowParts(SectionWindow& window, const SectionProfile& profile,
                                       MaintenanceToolBar& toolBar,
                                       const reading::FormatBar& formatBar, SearchBar& searchBar)
    : window_(window), profile_(profile), toolBar_(toolBar), formatBar_(formatBar),
      searchBar_(searchBar) {}

QAbstractButton* SectionWindowParts::commandButton(reading::WindowCommand command) {
    // Only a look placed on the maintenance bar counts, and the bar's button is then looked up by
    // that look's name; a command that is shown elsewhere or missing from the section's table
    // gives nullptr.
    const reading::CommandLook* look = reading::findLook(sectionCommands(profile_), command,
                                                         reading::CommandPlace::MaintenanceBar);
    return look ? toolBar_.commandButton(look->name) : nullptr;
}

void SectionWindowParts::addToolGroup(const std::vector<QWidget*>& controls) {
    toolBar_.addGroup(controls);
}

void SectionWindowParts::addToolPanel(QWidget* panel) {
    toolBar_.addPanel(panel);
}

// The menus, the bars, the tree, the list and the reading area, and the editors' tool bar's
// groups.
std::vector<QWidget*> SectionWindowParts::archiveControls() {
    std::vector<QWidget*> controls = toolBar_.groupControls();
    controls.push_back(window_.menuBar());
    for (QWidget* child :
         window_.centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The tool bar itself is skipped because its groups were already added one by one above.
        if (child != &toolBar_)
            controls.push_back(child);
    }
    return controls;
}

QString SectionWindowParts::fontName() const {
    return formatBar_.fontNameText();
}

QString SectionWindowParts::fontSizeText() const {
    return formatBar_.fontSizeText();
}

void SectionWindowParts::setSearchActive(bool active) {
    // The change goes through the box rather than the state, so the box's own toggle handling
    // updates the state as a user's tick would; an unchanged value emits no toggle.
    searchBar_.activeBox()->setChecked(active);
}

void SectionWindowParts::loadCategory(const content::CategoryDescriptor& row) {
    window_.loadCategory(row);
}

} // namespace pelvano::browser
