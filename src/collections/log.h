#pragma once

#include <QLoggingCategory>

namespace pelvano::collections {

// The library's one logging category, "pelvano.collections"; its debug messages are off unless
// QT_LOGGING_RULES turns them on. Defined inline so that every part library logs under it
// without linking another. Nothing logged names a password or text made from one.
inline const QLoggingCategory& lcCollections() {
    static const QLoggingCategory category("pelvano.collections", QtInfoMsg);
    return category;
}

} // namespace pelvano::collections
