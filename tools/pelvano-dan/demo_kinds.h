#pragma once

#include "content/catalogue/catalogue.h"

namespace pelvano::tool {

// The sort of document a category holds, which decides the titles and wording of its
// sample documents. Placeholders in the texts: {law} {topic} {Topic} {n} {year} {no}.
struct DocumentKind {
    const char* undatedTitle;
    const char* datedTitle; // begins with the year, for the descending lists
    const char* opening;
    const char* detail;
    const char* listHeading;
    const char* listItems; // three items separated by '|'
};

const DocumentKind& documentKind(const content::CategoryDescriptor& row);

} // namespace pelvano::tool
