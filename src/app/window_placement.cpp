/*
 * Centres a window's frame on a screen's available area, using the primary screen when none is
 * given, and leaves the window in place when there is no screen.
 */
#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pelvano::app {

void centreOnScreen(QWidget& window, const QScreen* screen) {
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace pelvano::app
