#pragma once

#include <QLoggingCategory>

namespace pelvano::search {

// The library's one logging category, "pelvano.search". Nothing logged names a password or
// text made from one; an unreadable entry is logged by its title only.
inline const QLoggingCategory& lcSearch() {
    static const QLoggingCategory category("pelvano.search", QtInfoMsg);
    return category;
}

} // namespace pelvano::search
