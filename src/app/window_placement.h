#pragma once

class QScreen;
class QWidget;

namespace pelvano::app {

// Moves a top-level window to the middle of the screen's available area (the primary
// screen when none is given).
void centreOnScreen(QWidget& window, const QScreen* screen = nullptr);

} // namespace pelvano::app
