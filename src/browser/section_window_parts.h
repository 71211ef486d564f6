#pragma once

#include "reading/window/window_parts.h"

namespace pelvano::reading {
class FormatBar;
}

namespace pelvano::browser {

class MaintenanceToolBar;
class SearchBar;
class SectionWindow;
struct SectionProfile;

// What the features put into a reading window and read of it: the editors' tool bar takes
// their groups and panels, the format bar and the search bar give their values.
class SectionWindowParts final : public reading::WindowParts {
public:
    SectionWindowParts(SectionWindow& window, const SectionProfile& profile,
                       MaintenanceToolBar& toolBar, const reading::FormatBar& formatBar,
                       SearchBar& searchBar);

    QAbstractButton* commandButton(reading::WindowCommand command) override;
    void addToolGroup(const std::vector<QWidget*>& controls) override;
    void addToolPanel(QWidget* panel) override;
    std::vector<QWidget*> archiveControls() override;
    QString fontName() const override;
    QString fontSizeText() const override;
    void setSearchActive(bool active) override;
    void loadCategory(const content::CategoryDescriptor& row) override;

private:
    SectionWindow& window_;
    const SectionProfile& profile_;
    MaintenanceToolBar& toolBar_;
    const reading::FormatBar& formatBar_;
    SearchBar& searchBar_;
};

} // namespace pelvano::browser
