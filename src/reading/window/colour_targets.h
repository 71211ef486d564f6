#pragma once

#include <vector>

class QWidget;

namespace pelvano::reading {

// What a control of a window is coloured as in the appearance settings. The first three take
// the shared colours; the others take the window's section colours.
enum class ColourRole {
    Viewer,     // viewer background
    Tree,       // category tree
    List,       // document list
    Bar,        // bars and the search prompt
    Title,      // viewer frame, title strip and document title
    Background, // the window itself
};

// One control of a window and its role.
struct ColourTarget {
    ColourRole role;
    QWidget* control;
};

// A window's colour table: the controls that take a colour, and the window's own menu bar,
// tool bars and status bar that take none and keep the colour they show.
struct ColourTargets {
    std::vector<ColourTarget> coloured;
    std::vector<QWidget*> keptBars;
};

// The table of `window` with its coloured controls: every bar of the window left out of them
// is kept.
ColourTargets colourTargetsOf(QWidget& window, std::vector<ColourTarget> coloured);

} // namespace pelvano::reading
