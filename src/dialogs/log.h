#pragma once

#include <QLoggingCategory>

namespace pelvano::dialogs {

// The library's one logging category, "pelvano.dialogs"; its debug messages are off unless
// QT_LOGGING_RULES turns them on. Nothing logged names a password or text made from one.
inline const QLoggingCategory& lcDialogs() {
    static const QLoggingCategory category("pelvano.dialogs", QtInfoMsg);
    return category;
}

} // namespace pelvano::dialogs
