#pragma once

#include <QStyle>

class QToolButton;
class QWidget;

namespace pelvano::reading {

// A large flat button of a window's top bar (56 × 56, 32-pixel picture), named and hinted.
QToolButton* makeTopBarButton(const char* name, const char* hint, QStyle::StandardPixmap picture,
                              QWidget* bar);

} // namespace pelvano::reading
