#pragma once

#include <QLoggingCategory>

namespace pelvano::reading {

// The library's one logging category, "pelvano.reading"; its debug messages are off unless
// QT_LOGGING_RULES turns them on. Defined inline so that every part library logs under it
// without linking another. Nothing logged names a password or text made from one.
inline const QLoggingCategory& lcReading() {
    static const QLoggingCategory category("pelvano.reading", QtInfoMsg);
    return category;
}

} // namespace pelvano::reading
