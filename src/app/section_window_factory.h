#pragma once

#include "content/catalogue/section.h"
#include "reading/window/section_context.h"

#include <functional>

class QWidget;

namespace pelvano::search {
struct FoundDocument;
}

namespace pelvano::app {

// Makes the window of a section: a new top-level window that deletes itself once closed and
// calls `closed` when it has left the screen.
class SectionWindowFactory {
public:
    virtual ~SectionWindowFactory() = default;
    virtual QWidget* create(content::Section section, const reading::SectionContext& context,
                            std::function<void()> closed) = 0;
    // Shows a document the whole-library search found in a window this factory made.
    virtual void showFound(QWidget& window, const search::FoundDocument& document) = 0;
};

} // namespace pelvano::app
