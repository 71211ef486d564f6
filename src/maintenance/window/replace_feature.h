#pragma once

#include "content/catalogue/section.h"
#include "replace_list_runner.h"
#include "window_replace_run.h"

#include <QPointer>
#include <QtGlobal>

namespace pelvano::reading {
class CommandHandlers;
}

namespace pelvano::maintenance {

// The bulk replacement in the reading windows: it puts its fields, counter and progress into
// every reading window with a run of that window, handles "Değiştir" and "Hepsini Değiştir"
// there, and runs the replacement list in the open window of a section. Each section's
// counter starts at zero and is kept while windows come and go.
class ReplaceFeature final : public ReplaceListRunner {
public:
    explicit ReplaceFeature(RunSettings settings);
    ReplaceFeature(const ReplaceFeature&) = delete;
    ReplaceFeature& operator=(const ReplaceFeature&) = delete;

    // The feature's parts and commands in every window made with these handlers; they must
    // not outlive this feature.
    void addTo(reading::CommandHandlers& handlers);

    qint32& counter(content::Section section) { return counters_[section]; }
    // The run of the section's open window; null while none is open.
    WindowReplaceRun* runIn(content::Section section) const;

    bool windowOpen(content::Section section) const override;
    Start start(content::Section section, const QList<ReplacePair>& pairs, QWidget* asker,
                WindowReplaceRun::Finished finished) override;
    void stop() override;

private:
    RunSettings settings_;
    content::SectionArray<qint32> counters_;
    content::SectionArray<QPointer<WindowReplaceRun>> runs_; // the latest window's
    // The run the list started; it goes with its window.
    QPointer<WindowReplaceRun> listRun_;
};

} // namespace pelvano::maintenance
