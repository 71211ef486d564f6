#pragma once

#include <QLoggingCategory>

namespace pelvano::browser {

// The library's one logging category, "pelvano.browser". Nothing logged names a password.
inline const QLoggingCategory& lcBrowser() {
    static const QLoggingCategory category("pelvano.browser", QtInfoMsg);
    return category;
}

} // namespace pelvano::browser
