#pragma once

#include "content/catalogue/section.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pelvano::search {

// A document the whole-library search found, as a reading window opens it: its category with
// the titles found there, the document open and the terms marked.
struct FoundDocument {
    std::optional<content::Section> section; // none: the start page
    QString archive;                         // bare name in the program folder
    QString title;
    QStringList found; // the category's titles found, in its list order
    QString searchText;
    QStringList terms; // as the search cut them
};

} // namespace pelvano::search
