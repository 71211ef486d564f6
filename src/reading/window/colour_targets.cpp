/*
 * Builds a window's colour table. It keeps the coloured controls the caller gives and collects
 * every menu bar, tool bar and status bar among the window's descendants that is not one of them.
 */
#include "colour_targets.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace pelvano::reading {

ColourTargets colourTargetsOf(QWidget& window, std::vector<ColourTarget> coloured) {
    ColourTargets targets{std::move(coloured), {}};
    const auto isColoured = [&targets](const QWidget* bar) {
        return std::ranges::any_of(
            targets.coloured, [bar](const ColourTarget& target) { return target.control == bar; });
    };
    // findChildren searches all descendants, so bars nested inside child widgets are found as
    // well.
    for (QWidget* bar : window.findChildren<QWidget*>()) {
        const bool isBar = qobject_cast<QMenuBar*>(bar) || qobject_cast<QToolBar*>(bar) ||
                           qobject_cast<QStatusBar*>(bar);
        // A bar that is already among the coloured controls is not kept a second time.
        if (isBar && !isColoured(bar))
            targets.keptBars.push_back(bar);
    }
    return targets;
}

} // namespace pelvano::reading
