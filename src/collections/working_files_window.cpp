#include "collections/working_files_window.h"

namespace pelvano::collections {

WorkingFilesWindow::WorkingFilesWindow(const browser::SectionContext& context, QWidget* parent)
    : QMainWindow(parent) {
    Q_UNUSED(context);
    setObjectName(QStringLiteral("TForm7"));
}

} // namespace pelvano::collections
