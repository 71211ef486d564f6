/*
 * Maps each content navigation action onto the matching Navigator call; only SwitchSection passes
 * the target on, and an action outside these five cases does nothing.
 */
#include "navigation_command.h"

#include "navigator.h"

namespace pelvano::reading {

void performNavigation(Navigator& navigator, content::NavigationAction action,
                       content::Section target) {
    using content::NavigationAction;
    switch (action) {
    case NavigationAction::SwitchSection:
        navigator.switchSection(target);
        return;
    case NavigationAction::ReturnToLauncher:
        navigator.returnToLauncher();
        return;
    case NavigationAction::ExitProgram:
        navigator.exitProgram();
        return;
    case NavigationAction::OpenHelp:
        navigator.openHelp();
        return;
    case NavigationAction::ShowAbout:
        navigator.showAbout();
        return;
    }
}

} // namespace pelvano::reading
