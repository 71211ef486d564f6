#pragma once

#include <QLoggingCategory>

namespace pelvano::rtf {

// The library's one logging category, "pelvano.rtf"; its debug messages are off unless
// QT_LOGGING_RULES turns them on. Defined inline so that the reader and the writer log under
// it without linking each other.
inline const QLoggingCategory& lcRtf() {
    static const QLoggingCategory category("pelvano.rtf", QtInfoMsg);
    return category;
}

} // namespace pelvano::rtf
