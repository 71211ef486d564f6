#pragma once

#include <functional>

namespace pelvano::content {
class InstallSettings;
}

namespace pelvano::reading {
class CommandHandlers;
}

namespace pelvano::output {

class MailClient;

// What the output commands need beside the window they run in.
struct OutputServices {
    const content::InstallSettings* settings = nullptr; // the maker's banner on report pages
    MailClient* mail = nullptr;
    std::function<void()> openHelp;
};

// Print preview, export and mail of whatever the window's viewer shows. None of them changes
// the viewer's text or its modified flag. `services` must outlive the handlers' use.
void addOutputCommands(reading::CommandHandlers& handlers, const OutputServices& services);

} // namespace pelvano::output
