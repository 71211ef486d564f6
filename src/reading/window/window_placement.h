#pragma once

#include <QSize>

class QScreen;
class QWidget;

namespace pelvano::reading {

// Gives a top-level window the wanted size, no larger than the screen's available area less
// room for a window manager's frame (not known before the window is shown), and centres it
// there; the primary screen when none is given. A window placed so is also where it returns
// when it is restored from maximised.
void placeOnScreen(QWidget& window, QSize wanted, const QScreen* screen = nullptr);

// The same with the window's present size.
void centreOnScreen(QWidget& window, const QScreen* screen = nullptr);

} // namespace pelvano::reading
