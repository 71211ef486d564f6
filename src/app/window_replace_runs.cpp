/*
 * Connects the reading windows' Replace and Replace All commands to one bulk replacement run per
 * window. replaceRunOf returns the run already under a section window, or builds one from the
 * maintenance tool bar, search bar and format bar widgets, along with the list of controls to lock
 * while it works. addReplaceCommands registers handlers that find the run for the window giving
 * the command, taking the section's counter from the supplied callback.
 */
#include "window_replace_runs.h"

#include "browser/maintenance_tool_bar.h"
#include "browser/search_bar.h"
#include "browser/section_window.h"
#include "maintenance/window/window_replace_run.h"
#include "reading/viewer/format_bar.h"
#include "reading/window/command_handlers.h"
#include "reading/window/window_access.h"

#include <QComboBox>
#include <QMenuBar>

namespace pelvano::app {

maintenance::WindowReplaceRun*
replaceRunOf(QWidget* window, const maintenance::RunSettings& settings, qint32& counter) {
    auto* sectionWindow = qobject_cast<browser::SectionWindow*>(window);
    // Any widget that is not a SectionWindow, including null, yields no run, and the command then
    // does nothing.
    if (sectionWindow == nullptr)
        return nullptr;
    // Later commands find the run built below when it is a direct child of the window, so it is
    // built only once.
    if (auto* made = sectionWindow->findChild<maintenance::WindowReplaceRun*>(
            QString(), Qt::FindDirectChildrenOnly))
        return made;
    auto* bar = sectionWindow->findChild<browser::MaintenanceToolBar*>();
    auto* formatBar = sectionWindow->findChild<reading::FormatBar*>();
    maintenance::RunWindowParts parts{
        .window = sectionWindow,
        .findField = bar->findField(),
        .replacementField = bar->replacementField(),
        .textOnlyBox = bar->textOnlyBox(),
        .counterLabel = bar->counterLabel(),
        .activeBox = sectionWindow->findChild<browser::SearchBar*>()->activeBox(),
        .fontName = formatBar->findChild<QComboBox*>(QStringLiteral("FontName")),
        .fontSize = formatBar->findChild<QComboBox*>(QStringLiteral("FontSize")),
        .progress = bar->runProgress(),
        .stopButton = bar->runStopButton(),
        .showProgress = [bar](bool shown) { bar->showRunProgress(shown); },
        .locked = bar->controlsBesideRun(),
        .loadCategory =
            [sectionWindow](const content::CategoryDescriptor& row) {
                sectionWindow->loadCategory(row);
            },
        .counter = &counter,
    };
    // Everything else that reads or writes an archive or changes what the window shows: the
    // menus, the bars, the tree, the list and the reading area.
    parts.locked.push_back(sectionWindow->menuBar());
    // Every direct child of the central widget except the maintenance tool bar is locked, which
    // keeps the run's own find, replace and stop controls usable.
    for (QWidget* child : sectionWindow->centralWidget()->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (child != bar)
            parts.locked.push_back(child);
    }
    return new maintenance::WindowReplaceRun(std::move(parts), settings, sectionWindow);
}

void addReplaceCommands(reading::CommandHandlers& handlers, maintenance::RunSettings settings,
                        ReplaceCounters counters) {
    // The counter is requested on every command but used only when a run is first built; the run
    // keeps that counter's address.
    const auto runIn = [settings, counters](reading::WindowAccess& window) {
        return replaceRunOf(window.widget(), settings, counters(window.section()));
    };
    handlers.add(reading::WindowCommand::Replace, [runIn](reading::WindowAccess& window) {
        if (maintenance::WindowReplaceRun* run = runIn(window))
            run->replaceInList();
    });
    handlers.add(reading::WindowCommand::ReplaceAll, [runIn](reading::WindowAccess& window) {
        if (maintenance::WindowReplaceRun* run = runIn(window))
            run->replaceInSection();
    });
}

} // namespace pelvano::app
