#pragma once

#include "search/scan/search_terms.h"

#include <QStringList>
#include <QStringView>

// The whole-library search box: "+"-separated terms as in the category search, at most
// kMaxSearchTerms, and a term may be a phrase in double quotes, whose '+' signs do not cut it.
namespace pelvano::search::index {

// Without double quotes exactly splitSearchTerms; a term wholly in double quotes loses them.
QStringList libraryQueryTerms(QStringView text);

} // namespace pelvano::search::index
