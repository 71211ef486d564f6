#pragma once

#include "index_fixture.h"

#include <QString>

namespace pelvano::testing {

// Empty when every category of the fixture's library gives, for the search text, the titles
// (and unreadable entries) its scan gives, in the same order; else what differs first.
QString differenceFromScan(const IndexFixture& fixture, const QString& text, search::MatchMode mode,
                           const search::index::LibraryResult& result);

} // namespace pelvano::testing
