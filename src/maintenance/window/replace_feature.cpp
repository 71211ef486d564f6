/*
 * Keeps a WindowReplaceRun for each section, made when a reading window receives its parts, and
 * routes that window's Replace and ReplaceAll commands and the replacement list's runs to it.
 * runs_ and listRun_ are QPointers, so a run that has been deleted reads as null. Each new run is
 * given its section's entry in counters_, which belongs to the feature rather than to any window.
 */
#include "replace_feature.h"

#include "reading/window/command_handlers.h"
#include "reading/window/window_access.h"

namespace pelvano::maintenance {

ReplaceFeature::ReplaceFeature(RunSettings settings) : settings_(std::move(settings)) {}

void ReplaceFeature::addTo(reading::CommandHandlers& handlers) {
    handlers.addParts([this](reading::WindowAccess& window, reading::WindowParts& parts) {
        const content::Section section = window.section();
        // A newer window of the same section overwrites the stored run. The run is parented to the
        // window's widget, so Qt deletes it with that widget and the QPointer becomes null.
        runs_[section] =
            new WindowReplaceRun(window, parts, settings_, counter(section), window.widget());
    });
    // The command runs in the run of its own window.
    const auto runOf = [this](reading::WindowAccess& window) -> WindowReplaceRun* {
        WindowReplaceRun* run = runIn(window.section());
        // A command from an older window of a section, whose run is no longer the stored one,
        // finds null here and does nothing.
        return run && &run->window() == &window ? run : nullptr;
    };
    handlers.add(reading::WindowCommand::Replace, [runOf](reading::WindowAccess& window) {
        if (WindowReplaceRun* run = runOf(window))
            run->replaceInList();
    });
    handlers.add(reading::WindowCommand::ReplaceAll, [runOf](reading::WindowAccess& window) {
        if (WindowReplaceRun* run = runOf(window))
            run->replaceInSection();
    });
}

WindowReplaceRun* ReplaceFeature::runIn(content::Section section) const {
    return runs_[section];
}

bool ReplaceFeature::windowOpen(content::Section section) const {
    return runIn(section) != nullptr;
}

ReplaceListRunner::Start ReplaceFeature::start(content::Section section,
                                               const QList<ReplacePair>& pairs, QWidget* asker,
                                               WindowReplaceRun::Finished finished) {
    WindowReplaceRun* run = runIn(section);
    if (!run)
        return Start::WindowClosed;
    // When the run refuses, listRun_ keeps whatever run it held before.
    if (!run->replaceListInSection(pairs, asker, std::move(finished)))
        return Start::Refused;
    listRun_ = run;
    return Start::Started;
}

void ReplaceFeature::stop() {
    // listRun_ is null once its window is gone, and a run that has already ended is not asked to
    // stop.
    if (listRun_ && listRun_->isRunning())
        listRun_->stop();
}

} // namespace pelvano::maintenance
