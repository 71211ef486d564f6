#pragma once

#include "prepared_pages.h"

#include <functional>

class QWidget;

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::output {

// Prepares the report's pages on a worker thread behind a progress window modal to parent,
// then shows the preview; the window stays responsive meanwhile. Cancelling the progress
// window shows nothing. `help` opens the program's help.
void openReportPreview(PageRequest request, QWidget* parent, dialogs::UserDialogs& dialogs,
                       std::function<void()> help);

} // namespace pelvano::output
