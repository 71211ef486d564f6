/*
 * Clears the UTF-8 name flag in both copies of each named entry's header. The central directory is
 * parsed afresh, and each flagged record whose raw name is in the set has its local header checked
 * against the record. Both flag fields are then rewritten in place, and one flush follows. Records
 * are patched in directory order, so a failure part-way leaves earlier entries already patched.
 */
#include "name_flag_fix.h"

#include "central_directory.h"
#include "content/error_reason.h"
#include "zip_layout.h"

#include <QtEndian>

#include <optional>

namespace pelvano::content {

namespace {

using namespace zip_layout;

bool writeFlags(QFile& file, qint64 at, quint16 flags) {
    char bytes[2];
    qToLittleEndian(flags, bytes);
    return file.seek(at) && file.write(bytes, 2) == 2;
}

// The flags of the record's local header, when the header is where the record says.
std::optional<quint16> localFlags(QFile& file, const CentralRecord& record) {
    if (!file.seek(record.place.localHeaderOffset))
        return std::nullopt;
    // The name follows the 30-byte fixed part, so a 5-byte name means reading 35 bytes; the
    // signature, the name length and the name itself must all match.
    const QByteArray header = file.read(kLocalHeaderSize + record.rawName.size());
    if (header.size() != kLocalHeaderSize + record.rawName.size() ||
        qFromLittleEndian<quint32>(header.constData()) != kLocalSignature ||
        qFromLittleEndian<quint16>(header.constData() + kLocalNameSizeAt) !=
            record.rawName.size() ||
        !header.endsWith(record.rawName))
        return std::nullopt;
    return qFromLittleEndian<quint16>(header.constData() + kLocalFlagsAt);
}

} // namespace

bool clearUtf8NameFlags(QFile& written, const QSet<QByteArray>& rawNames, QString* error) {
    if (rawNames.isEmpty())
        return true;
    const auto records = readCentralDirectory(written);
    if (!records) {
        setError(error, QStringLiteral("The archive libzip wrote has no readable directory"));
        return false;
    }
    for (const CentralRecord& record : *records) {
        // Entries not named, or already without the flag, are left untouched.
        if (!(record.place.flags & kUtf8NameFlag) || !rawNames.contains(record.rawName))
            continue;
        const auto local = localFlags(written, record);
        if (!local) {
            setError(error, QStringLiteral("The archive libzip wrote has a local header out of "
                                           "place"));
            return false;
        }
        // Each copy is cleared from its own flags, as the local header's flags may differ from the
        // record's.
        if (!writeFlags(written, record.place.localHeaderOffset + kLocalFlagsAt,
                        *local & ~kUtf8NameFlag) ||
            !writeFlags(written, record.recordOffset + kRecordFlagsAt,
                        record.place.flags & ~kUtf8NameFlag)) {
            setError(error, written.errorString());
            return false;
        }
    }
    if (!written.flush()) {
        setError(error, written.errorString());
        return false;
    }
    return true;
}

} // namespace pelvano::content
