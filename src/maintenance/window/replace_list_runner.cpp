/*
 * Hands the replacement list's pairs to the run of a section's open window, found through find_,
 * and keeps the started run so that stop can reach it.
 */
#include "replace_list_runner.h"

namespace pelvano::maintenance {

bool WindowListRunner::windowOpen(content::Section section) const {
    return find_ && find_(section);
}

ReplaceListRunner::Start WindowListRunner::start(content::Section section,
                                                 const QList<ReplacePair>& pairs, QWidget* asker,
                                                 WindowReplaceRun::Finished finished) {
    WindowReplaceRun* run = find_ ? find_(section) : nullptr;
    if (!run)
        return Start::WindowClosed;
    if (!run->replaceListInSection(pairs, asker, std::move(finished)))
        return Start::Refused;
    // Only a started run is kept; a closed window or a refusal leaves running_ as it was.
    running_ = run;
    return Start::Started;
}

void WindowListRunner::stop() {
    // Stops only while the kept run is still working.
    if (running_ && running_->isRunning())
        running_->stop();
}

} // namespace pelvano::maintenance
