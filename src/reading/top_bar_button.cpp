/*
 * Builds one flat top-bar button as a child of the bar, taking its picture from the bar's own
 * style so it matches the platform's standard icons.
 */
#include "reading/top_bar_button.h"

#include <QToolButton>

namespace pelvano::reading {

QToolButton* makeTopBarButton(const char* name, const char* hint, QStyle::StandardPixmap picture,
                              QWidget* bar) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromUtf8(name));
    button->setToolTip(QString::fromUtf8(hint));
    button->setIcon(bar->style()->standardIcon(picture));
    button->setIconSize({32, 32});
    button->setFixedSize(56, 56);
    button->setAutoRaise(true);
    return button;
}

} // namespace pelvano::reading
