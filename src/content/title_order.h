#pragma once

#include <QStringList>

namespace pelvano::content {

// The order a document list keeps by itself: ascending, case-insensitive, Turkish
// alphabetical order.
void sortTitles(QStringList& titles);

// Reorders a list into descending byte order of the titles' code-page-1254 bytes
// (unsigned; a prefix is smaller than the longer title). Titles with the same bytes keep their
// order.
void reorderDescending(QStringList& titles);

} // namespace pelvano::content
