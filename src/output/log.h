#pragma once

#include <QLoggingCategory>

namespace pelvano::output {

// The library's one logging category, "pelvano.output"; its debug messages are off unless
// QT_LOGGING_RULES turns them on. Defined inline so that every part library logs under it
// without linking another. Nothing logged names a password or text made from one.
inline const QLoggingCategory& lcOutput() {
    static const QLoggingCategory category("pelvano.output", QtInfoMsg);
    return category;
}

} // namespace pelvano::output
