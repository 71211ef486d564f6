#pragma once

#include "content/catalogue/section.h"
#include "reading/window/section_context.h"

#include <functional>

class QWidget;

namespace pelvano::app {

// Makes the window of a section: a new top-level window that deletes itself once closed and
// calls `closed` when it has left the screen.
class SectionWindowFactory {
public:
    virtual ~SectionWindowFactory() = default;
    virtual QWidget* create(content::Section section, const reading::SectionContext& context,
                            std::function<void()> closed) = 0;
};

} // namespace pelvano::app
