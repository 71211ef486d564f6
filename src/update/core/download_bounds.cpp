/*
 * Turns an archive's local size into the most bytes its download may take.
 */
#include "download_bounds.h"

#include <algorithm>

namespace pelvano::update {

qint64 downloadLimit(qint64 localSize) {
    // The division keeps the test itself from overflowing. For example, a 1 MB archive gets 32 MB,
    // and a 4 MB archive gets 64 MB.
    if (localSize < 0 || localSize > kMaxDownloadBytes / kLocalSizeMultiple)
        return kMaxDownloadBytes;
    return std::max(kSmallArchiveRoom, localSize * kLocalSizeMultiple);
}

} // namespace pelvano::update
