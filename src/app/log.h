#pragma once

#include <QLoggingCategory>

namespace pelvano::app {

// The library's one logging category, "pelvano.app"; its debug messages are off unless
// QT_LOGGING_RULES turns them on. Nothing logged names a password or text made from one.
inline const QLoggingCategory& lcApp() {
    static const QLoggingCategory category("pelvano.app", QtInfoMsg);
    return category;
}

} // namespace pelvano::app
