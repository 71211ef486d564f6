#pragma once

#include "section.h"

#include <cstddef>

namespace pelvano::content::detail {

// The entry of a per-section table whose `section` is the one asked for; nullptr if none.
template <typename Entry, std::size_t N>
constexpr const Entry* entryFor(const Entry (&table)[N], Section section) {
    for (const Entry& entry : table) {
        if (entry.section == section)
            return &entry;
    }
    return nullptr;
}

} // namespace pelvano::content::detail
