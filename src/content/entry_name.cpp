#include "content/entry_name.h"

#include "content/codepage.h"

#include <array>
#include <optional>

namespace pelvano::content {

namespace {

// Hosts whose archivers stored names in the OEM code page, by the raw host byte of
// "version made by" (libzip's ZIP_OPSYS_* numbering differs). No version: any version.
struct OemNameHost {
    quint8 host;
    std::optional<quint8> version;
};

constexpr std::array kOemNameHosts{
    OemNameHost{0, std::nullopt}, // MS-DOS, FAT
    OemNameHost{6, std::nullopt}, // HPFS
    OemNameHost{11, quint8(50)},  // NTFS, as written by the archiver the content comes from
};

bool hasOemName(const CentralRecord& record) {
    for (const OemNameHost& oem : kOemNameHosts) {
        if (record.host() == oem.host && (!oem.version || record.version() == *oem.version))
            return true;
    }
    return false;
}

} // namespace

QString decodeEntryName(const CentralRecord& record) {
    if (record.flags & kUtf8NameFlag)
        return QString::fromUtf8(record.rawName);
    if (hasOemName(record))
        return fromCp857(record.rawName);
    return fromCp1254(record.rawName);
}

} // namespace pelvano::content
