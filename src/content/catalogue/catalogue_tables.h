#pragma once

#include "catalogue.h"

#include <span>

// The tables of the four reading windows, each defined in a file of its own.
namespace pelvano::content::detail {

std::span<const CategoryDescriptor> taxCategories();
std::span<const CategoryDescriptor> companyLawCategories();
std::span<const CategoryDescriptor> socialSecurityCategories();
std::span<const CategoryDescriptor> accountancyCategories();

std::span<const TreeNodeSpec> taxTree();
std::span<const TreeNodeSpec> companyLawTree();
std::span<const TreeNodeSpec> socialSecurityTree();
std::span<const TreeNodeSpec> accountancyTree();

} // namespace pelvano::content::detail
