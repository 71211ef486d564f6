#pragma once

#include <QStyle>

class QFrame;
class QHBoxLayout;
class QMainWindow;
class QToolButton;
class QWidget;

namespace pelvano::reading {

class PanelStatusBar;

// Makes the frame the bar above a window's panes: 62 pixels high, its controls in the row
// returned.
QHBoxLayout* shapeTopBar(QFrame& bar);
// A large flat button of a top bar (56 × 56, narrowing to 36 where the bar has no room;
// 32-pixel picture), named and hinted.
QToolButton* makeTopBarButton(const char* name, const char* hint, QStyle::StandardPixmap picture,
                              QWidget* bar);
// The window's status bar `StatusBar1`: panels of 20, 650, 150 and 50 pixels for the mark,
// the status text, the caret position and the modified mark; with withHitPanel a fifth
// panel shows the search hits of the document.
PanelStatusBar* installStatusBar(QMainWindow& window, bool withHitPanel = false);

} // namespace pelvano::reading
