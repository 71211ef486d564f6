/*
 * The set grows only when the kind was not in it, so comparing its size before and after tells a
 * first time from a repeat.
 */
#include "run_notices.h"

namespace pelvano::reading {

bool RunNotices::firstTime(QStringView kind) {
    const auto sizeBefore = shown_.size();
    shown_.insert(kind.toString());
    return shown_.size() != sizeBefore;
}

} // namespace pelvano::reading
