#pragma once

#include <QLoggingCategory>

namespace pelvano::maintenance {

// The library's one logging category, "pelvano.maintenance"; its debug messages are off unless
// QT_LOGGING_RULES turns them on. Defined inline so that every part library logs under it
// without linking another. Nothing logged names a password or text made from one.
inline const QLoggingCategory& lcMaintenance() {
    static const QLoggingCategory category("pelvano.maintenance", QtInfoMsg);
    return category;
}

} // namespace pelvano::maintenance
