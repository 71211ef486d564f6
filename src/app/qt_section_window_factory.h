#pragma once

#include "app/section_window_factory.h"

namespace pelvano::app {

// The program's own windows: a SectionWindow for a reading section, the WorkingFilesWindow
// for the working files.
class QtSectionWindowFactory final : public SectionWindowFactory {
public:
    QWidget* create(content::Section section, const reading::SectionContext& context,
                    std::function<void()> closed) override;
    void showFound(QWidget& window, const search::FoundDocument& document) override;
};

} // namespace pelvano::app
