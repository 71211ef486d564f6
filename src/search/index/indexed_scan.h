#pragma once

#include "index_database.h"

#include "search/scan/scan_types.h"

#include <optional>

// The category search answered by the index: where the archive is indexed as it is on disk,
// the index gives at once what a scan of the request would find.
namespace pelvano::search::index {

// What runScan would return for the request, when `file` holds the request's archive (a bare
// name in `file.programFolder`) fresh and can answer its terms; nothing when the scan must
// run. The caller vouches that the request's password is the one the index was built with
// (the installation settings' password of the archive's role).
std::optional<ScanResult> answerFromIndex(const IndexFile& file, const ScanRequest& request);

} // namespace pelvano::search::index
