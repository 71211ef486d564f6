#pragma once

#include "content/archive/archive_password.h"
#include "content/archive/content_archive.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pelvano::tool {

using ArchiveEntries = std::vector<std::pair<QString, QByteArray>>;

// "Could not open "NAME"!" with the archive's bare file name, then the reason.
QString couldNotOpenMessage(const QString& path, const QString& reason);

// The archive at path with its directory read, or nothing after printing why: a missing
// file is refused unless mayBeNew, an unreadable one always.
std::unique_ptr<content::ContentArchive> openArchive(const QString& path, bool mayBeNew);

// Makes the entries the whole content of the archive at path. The archive is built under
// a temporary name beside it and renamed over the old one only when complete; batches
// keep the memory bounded (nextBatch returns an empty batch at the end). Prints why on
// failure.
bool writeWholeArchive(const QString& path, const std::function<ArchiveEntries()>& nextBatch,
                       const content::ArchivePassword& password);
bool writeWholeArchive(const QString& path, ArchiveEntries entries,
                       const content::ArchivePassword& password);

} // namespace pelvano::tool
