#include "window_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace pelvano::reading {
namespace {

// Room for a decorated frame: borders and a title bar.
constexpr QMargins kFrameAllowance(8, 32, 8, 8);

} // namespace

void placeOnScreen(QWidget& window, QSize wanted, const QScreen* screen) {
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QSize room = area.marginsRemoved(kFrameAllowance).size();
    window.resize(wanted.boundedTo(room).expandedTo(window.minimumSize()));
    // A top-level window's position is its frame's.
    QRect frame = QRect(QPoint(), window.size()).marginsAdded(kFrameAllowance);
    frame.moveCenter(area.center());
    window.move(frame.topLeft());
}

void centreOnScreen(QWidget& window, const QScreen* screen) {
    placeOnScreen(window, window.size(), screen);
}

} // namespace pelvano::reading
