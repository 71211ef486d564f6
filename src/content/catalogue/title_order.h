#pragma once

#include "catalogue.h"

#include <QStringList>

namespace pelvano::content {

// The order a document list keeps by itself: ascending, case-insensitive, Turkish
// alphabetical order.
void sortTitles(QStringList& titles);

// Reorders a list into descending byte order of the titles' code-page-1254 bytes
// (unsigned; a prefix is smaller than the longer title). Titles with the same bytes keep their
// order.
void reorderDescending(QStringList& titles);

// A category's document list in the order it is shown, and the row opened first.
struct CategoryListing {
    QStringList titles;
    int openedRow = -1; // -1 for an empty list
};

// Puts archive entry names into the row's list order. The list keeps itself sorted;
// descending rows are then reordered; the one row that opens its first entry before
// reordering keeps that (smallest) title as the opened one, wherever it ends up.
CategoryListing orderCategoryTitles(QStringList entryNames, ListOrder order);

} // namespace pelvano::content
