#pragma once

#include "archive_access.h"

#include "content/catalogue/catalogue.h"

namespace pelvano::tool {

// The sample documents of a category (3 to 8), the same titles and bytes on every run.
ArchiveEntries categoryDocuments(const content::CategoryDescriptor& row);

} // namespace pelvano::tool
