#include "navigation_command.h"

#include "navigator.h"

namespace pelvano::reading {

void performNavigation(Navigator& navigator, content::NavigationAction action,
                       content::Section target) {
    using content::NavigationAction;
    switch (action) {
    case NavigationAction::SwitchSection:
        navigator.SwitchSection(target);
        return;
    case NavigationAction::ReturnToLauncher:
        navigator.ReturnToLauncher();
        return;
    case NavigationAction::ExitProgram:
        navigator.ExitProgram();
        return;
    case NavigationAction::OpenHelp:
        navigator.OpenHelp();
        return;
    case NavigationAction::ShowAbout:
        navigator.ShowAbout();
        return;
    }
}

} // namespace pelvano::reading
