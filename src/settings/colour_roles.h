#pragma once

namespace pelvano::settings {

// What a control is coloured as. The first three take the shared colours; the others take
// the window's section colours.
enum class ColourRole {
    Viewer,     // viewer background
    Tree,       // category tree
    List,       // document list
    Bar,        // bars and the search prompt
    Title,      // viewer frame, title strip and document title
    Background, // the window itself
};

// One row of a window's colour table: a control, by objectName, and its role. The window's own
// objectName stands for the window.
struct ColourTarget {
    ColourRole role;
    const char* objectName;
};

// The working-files window takes the viewer and list colours only.
inline constexpr ColourTarget kWorkingFilesColourTargets[] = {
    {ColourRole::Viewer, "RichEdit1"},
    {ColourRole::List, "ListBox1"},
};

} // namespace pelvano::settings
