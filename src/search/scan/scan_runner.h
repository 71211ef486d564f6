#pragma once

#include "scan_types.h"

#include <atomic>
#include <optional>

namespace pelvano::search {

// Runs a scan to its end on the calling thread and as many worker threads as the request
// asks, and returns its result. Each thread reads through an archive reader of its own, one
// entry at a time, so memory stays within one entry per thread. `stop` (may be null) is read
// before each entry. Nothing, with the reason in *error, when the archive cannot be opened;
// entries that cannot be read do not fail the scan.
std::optional<ScanResult> runScan(const ScanRequest& request, const std::atomic_bool* stop,
                                  const ScanProgress& progress, QString* error = nullptr);

} // namespace pelvano::search
