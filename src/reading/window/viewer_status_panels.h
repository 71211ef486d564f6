#pragma once

namespace pelvano::reading {

class DocumentViewer;
class PanelStatusBar;

inline constexpr int kCursorPositionPanel = 2;
inline constexpr int kModifiedMarkPanel = 3;

// Keeps the caret position and the modified mark of the viewer in their status panels.
void showViewerMarks(DocumentViewer& viewer, PanelStatusBar& statusBar);

} // namespace pelvano::reading
