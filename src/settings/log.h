#pragma once

#include <QLoggingCategory>

namespace pelvano::settings {

// The library's one logging category, "pelvano.settings".
inline const QLoggingCategory& lcSettings() {
    static const QLoggingCategory category("pelvano.settings", QtInfoMsg);
    return category;
}

} // namespace pelvano::settings
