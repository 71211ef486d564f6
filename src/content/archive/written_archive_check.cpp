/*
 * Parses the written archive's central directory and compares its raw names with the expected ones
 * as sorted lists, after first comparing the counts for a clearer message.
 */
#include "written_archive_check.h"

#include "central_directory.h"
#include "content/error_reason.h"

#include <algorithm>

namespace pelvano::content {

bool checkWrittenArchive(QFile& written, QByteArrayList expectedRawNames, QString* error) {
    const auto records = readCentralDirectory(written);
    if (!records) {
        setError(error, QStringLiteral("The archive as written has no readable directory, so it "
                                       "was not put in place"));
        return false;
    }
    // A directory that parses but lists a different number of entries fails here, before any names
    // are compared.
    if (records->size() != size_t(expectedRawNames.size())) {
        setError(error, QStringLiteral("The archive as written lists %1 entries instead of %2, so "
                                       "it was not put in place")
                            .arg(records->size())
                            .arg(expectedRawNames.size()));
        return false;
    }
    QByteArrayList writtenRawNames;
    writtenRawNames.reserve(expectedRawNames.size());
    for (const CentralRecord& record : *records)
        writtenRawNames.push_back(record.rawName);
    std::sort(writtenRawNames.begin(), writtenRawNames.end());
    // The expected list is taken by value so it can be sorted here. Sorting both lists makes order
    // irrelevant, but duplicates still count: written a, a, b against expected a, b, b fails.
    std::sort(expectedRawNames.begin(), expectedRawNames.end());
    if (writtenRawNames != expectedRawNames) {
        setError(error, QStringLiteral("The archive as written lists other entries than were "
                                       "written, so it was not put in place"));
        return false;
    }
    return true;
}

} // namespace pelvano::content
