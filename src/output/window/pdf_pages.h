#pragma once

#include "prepared_pages.h"

#include <optional>

namespace pelvano::output {

// The pages of a PDF file (a saved report) as prepared pages, each drawn as a picture of the
// page. Nothing, with *reason saying why, when the file cannot be read as a PDF.
std::optional<PreparedPages> openPdfPages(const QString& path, QString* reason);

} // namespace pelvano::output
