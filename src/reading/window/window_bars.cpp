/*
 * Sizes and builds a window's bars. shapeTopBar fixes the frame's height and gives it a row layout
 * for its controls, makeTopBarButton makes uniform buttons for that row, and installStatusBar
 * attaches a status bar with one of two panel layouts.
 */
#include "window_bars.h"

#include "panel_status_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QToolButton>

namespace pelvano::reading {
namespace {

constexpr int kTopBarHeight = 62;
constexpr int kTopBarButtonSize = 56;
// Still wider than the picture.
constexpr int kNarrowestTopBarButton = 36;

} // namespace

QHBoxLayout* shapeTopBar(QFrame& bar) {
    bar.setFixedHeight(kTopBarHeight);
    bar.setFrameShape(QFrame::StyledPanel);
    // The layout is parented to the bar, which owns it; callers add their controls to the returned
    // row.
    auto* row = new QHBoxLayout(&bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    return row;
}

QToolButton* makeTopBarButton(const char* name, const char* hint, QStyle::StandardPixmap picture,
                              QWidget* bar) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromUtf8(name));
    button->setToolTip(QString::fromUtf8(hint));
    button->setIcon(bar->style()->standardIcon(picture));
    button->setIconSize({32, 32});
    // Expanding horizontally within 36 to 56 pixels lets the row shrink buttons when space is
    // short. The height stays 56 inside the 62-pixel bar, whose 2-pixel margins leave 58.
    button->setMinimumSize(kNarrowestTopBarButton, kTopBarButtonSize);
    button->setMaximumSize(kTopBarButtonSize, kTopBarButtonSize);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setAutoRaise(true);
    return button;
}

PanelStatusBar* installStatusBar(QMainWindow& window, bool withHitPanel) {
    // With the hit panel the fourth panel is 100 pixels and a fifth of 120 follows; without it the
    // fourth is 50.
    auto* bar = withHitPanel ? new PanelStatusBar({20, 650, 150, 100, 120}, &window)
                             : new PanelStatusBar({20, 650, 150, 50}, &window);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    // The window takes ownership of the bar and replaces any earlier status bar.
    window.setStatusBar(bar);
    return bar;
}

} // namespace pelvano::reading
