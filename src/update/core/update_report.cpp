/*
 * Derives run totals from the per-file outcomes. isClean counts only Updated and Unchanged, so any
 * NotTried, Differs or Failed file makes the run unclean.
 */
#include "update_report.h"

#include <algorithm>

namespace pelvano::update {

qsizetype RunReport::count(FileResult result) const {
    return std::count_if(files.begin(), files.end(),
                         [result](const FileOutcome& file) { return file.result == result; });
}

bool RunReport::isClean() const {
    return runError.isEmpty() && !stopped &&
           count(FileResult::Updated) + count(FileResult::Unchanged) == files.size();
}

} // namespace pelvano::update
