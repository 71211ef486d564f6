/*
 * Creates the program's top-level windows: a WorkingFilesWindow for the working files and a
 * SectionWindow for every other section. Each window deletes itself when closed and runs the
 * shell's closed callback through its own closed signal. showFound passes a search hit to a window
 * only if that window is a SectionWindow.
 */
#include "qt_section_window_factory.h"

#include "browser/section_window.h"
#include "collections/window/working_files_window.h"
#include "search/window/found_document.h"

namespace pelvano::app {

namespace {

template <typename Window> QWidget* watched(Window* window, std::function<void()> closed) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Because the window itself is the context, the callback is never called once the window
    // object has been destroyed.
    QObject::connect(window, &Window::closed, window, std::move(closed));
    return window;
}

} // namespace

QWidget* QtSectionWindowFactory::create(content::Section section,
                                        const reading::SectionContext& context,
                                        std::function<void()> closed) {
    if (section == content::Section::WorkingFiles)
        return watched(new collections::WorkingFilesWindow(context), std::move(closed));
    return watched(new browser::SectionWindow(section, context), std::move(closed));
}

void QtSectionWindowFactory::showFound(QWidget& window, const search::FoundDocument& document) {
    // Any other window, such as the working files window, ignores the hit.
    if (auto* section = qobject_cast<browser::SectionWindow*>(&window))
        section->showFound(document);
}

} // namespace pelvano::app
