#pragma once

#include <QLoggingCategory>

namespace pelvano::update {

// The update's logging category, "pelvano.update". Addresses are logged without user
// names or passwords.
inline const QLoggingCategory& lcUpdate() {
    static const QLoggingCategory category("pelvano.update", QtInfoMsg);
    return category;
}

} // namespace pelvano::update
