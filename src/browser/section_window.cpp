#include "browser/section_window.h"

namespace pelvano::browser {

SectionWindow::SectionWindow(content::Section section, const SectionContext& context,
                             QWidget* parent)
    : QMainWindow(parent), section_(section) {
    Q_UNUSED(context);
    setObjectName(content::formName(section));
}

SectionWindow::~SectionWindow() = default;

} // namespace pelvano::browser
