#pragma once

#include "content/catalogue/section.h"
#include "maintenance/core/replace_engine.h"
#include "window_replace_run.h"

#include <QList>

namespace pelvano::maintenance {

// Where the replacement list sends its pairs: one section-wide run in the open window of a
// section. The list is given one when it is made.
class ReplaceListRunner {
public:
    enum class Start { Started, WindowClosed, Refused };

    virtual ~ReplaceListRunner() = default;
    virtual bool windowOpen(content::Section section) const = 0;
    // `finished` is called once, on this thread, when a started run has ended. The run's
    // questions and messages, refusals included, are parented to `asker`.
    virtual Start start(content::Section section, const QList<ReplacePair>& pairs, QWidget* asker,
                        WindowReplaceRun::Finished finished) = 0;
    // The run ends before its next document, writing nothing; nothing when none works.
    virtual void stop() = 0;
};

} // namespace pelvano::maintenance
