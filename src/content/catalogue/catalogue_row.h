/*
 * Turns the window tables' compact rows into CategoryDescriptor values at compile time:
 * describeAll maps the rows in order through describe, which copies each field, fills the derived
 * ones and stamps the window's section.
 */
#pragma once

#include "catalogue.h"

#include <array>
#include <cstddef>

// How the window tables are written: one line per category command, in table order.
namespace pelvano::content::detail {

// The status bar shows the header text itself.
inline constexpr const char* kSameAsHeader = nullptr;

// Positional rows fill fields in declaration order up to order, and designated rows must name
// fields in this order, so moving or inserting a field breaks the tables; trailing fields that a
// row omits keep their defaults.
struct CategoryRow {
    const char* handler;
    std::array<const char*, 3> menuPath;
    const char* treeNode;
    int nodeKey;
    const char* archive;
    const char* header;
    const char* status;
    ListOrder order;
    SaveButtonEffect saveButton = SaveButtonEffect::Unchanged;
    bool readOnly = false;
    bool favourites = false;
};

constexpr CategoryDescriptor describe(Section section, const CategoryRow& row) {
    CategoryDescriptor descriptor{};
    descriptor.section = section;
    descriptor.handler = row.handler;
    for (std::size_t level = 0; level < row.menuPath.size(); ++level)
        descriptor.menuPath[level] = row.menuPath[level];
    descriptor.favourites = row.favourites;
    descriptor.treeNode = row.treeNode;
    // A row without a tree node gets kNoNodeKey, whatever nodeKey it carries.
    descriptor.nodeKey = row.treeNode ? row.nodeKey : kNoNodeKey;
    descriptor.archive = row.archive;
    descriptor.header = row.header;
    // kSameAsHeader is nullptr, so those rows reuse the header as their status text.
    descriptor.status = row.status ? row.status : row.header;
    descriptor.order = row.order;
    descriptor.saveButton = row.saveButton;
    descriptor.readOnly = row.readOnly;
    return descriptor;
}

template <std::size_t N>
constexpr std::array<CategoryDescriptor, N> describeAll(Section section,
                                                        const std::array<CategoryRow, N>& rows) {
    std::array<CategoryDescriptor, N> descriptors{};
    for (std::size_t i = 0; i < N; ++i)
        descriptors[i] = describe(section, rows[i]);
    return descriptors;
}

} // namespace pelvano::content::detail
