#pragma once

#include "sqlite_handle.h"

#include "content/archive/file_identity.h"

#include <QString>

#include <optional>

// The identity an archive had when it was indexed, as the archives table keeps it.
namespace pelvano::search::index {

struct ArchiveRecord {
    std::optional<content::FileIdentity> file; // none: there was no file
    bool trusted = false;                      // the identity alone proves the file unchanged
};

std::optional<ArchiveRecord> readArchiveRecord(Connection& db, const QString& archive);
bool writeArchiveRecord(Connection& db, const QString& archive, const ArchiveRecord& record);
// True when the file now has the recorded identity and that identity can be trusted.
bool matchesRecord(const std::optional<ArchiveRecord>& record,
                   const std::optional<content::FileIdentity>& now);

} // namespace pelvano::search::index
