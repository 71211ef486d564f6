#pragma once

#include "content/catalogue/section.h"
#include "maintenance/window/run_window_parts.h"

#include <functional>

class QWidget;

namespace pelvano::reading {
class CommandHandlers;
}

namespace pelvano::maintenance {
class WindowReplaceRun;
}

namespace pelvano::app {

// The bulk replacement run of a reading window, made on first use as the window's child
// from the window's tool bars; null for a window that is no reading window. `counter` is
// the section's and outlives the window.
maintenance::WindowReplaceRun*
replaceRunOf(QWidget* window, const maintenance::RunSettings& settings, qint32& counter);

// The section's replacement counter, outliving its windows.
using ReplaceCounters = std::function<qint32&(content::Section section)>;

// "Değiştir" and "Hepsini Değiştir" in the reading windows, each run in its window's run.
void addReplaceCommands(reading::CommandHandlers& handlers, maintenance::RunSettings settings,
                        ReplaceCounters counters);

} // namespace pelvano::app
