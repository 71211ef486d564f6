/*
 * Turns central-directory records into parallel lists indexed by entry position: decoded title,
 * raw name bytes and place, plus a multi-map from title to positions. indicesOf sorts the
 * positions because a QMultiHash does not return duplicates in directory order.
 */
#include "archive_directory.h"

#include "entry_name.h"

#include <algorithm>

namespace pelvano::content {

ArchiveDirectory::ArchiveDirectory(const std::vector<CentralRecord>& records) {
    titles_.reserve(qsizetype(records.size()));
    rawNames_.reserve(qsizetype(records.size()));
    indices_.reserve(qsizetype(records.size()));
    places_.reserve(records.size());
    for (const CentralRecord& record : records) {
        const QString title = decodeEntryName(record);
        // Each position is the entry's index in the record list, which is also its libzip index.
        indices_.insert(title, zip_uint64_t(titles_.size()));
        titles_.push_back(title);
        rawNames_.push_back(record.rawName);
        places_.push_back(record.place);
    }
}

QList<zip_uint64_t> ArchiveDirectory::indicesOf(const QString& title) const {
    QList<zip_uint64_t> indices = indices_.values(title);
    std::sort(indices.begin(), indices.end());
    return indices;
}

} // namespace pelvano::content
