/*
 * Clears the UTF-8 name flag of chosen entries in a ZIP archive already written to disk, patching
 * the flag fields in place. The central directory is read first. Each record that has the flag set
 * and whose raw name is listed gets its local header checked and then both flag fields rewritten.
 */
#include "content/name_flag_fix.h"

#include "content/central_directory.h"
#include "content/zip_layout.h"

#include <QtEndian>

#include <optional>

namespace pelvano::content {

namespace {

using namespace zip_layout;

// Writes the two flag bytes little-endian at the given file offset; it fails on a failed seek or a
// short write.
bool writeFlags(QFile& file, qint64 at, quint16 flags) {
    char bytes[2];
    qToLittleEndian(flags, bytes);
    return file.seek(at) && file.write(bytes, 2) == 2;
}

// The flags of the record's local header, when the header is where the record says.
std::optional<quint16> localFlags(QFile& file, const CentralRecord& record) {
    if (!file.seek(record.localHeaderOffset))
        return std::nullopt;
    // Reads the fixed header and the name after it. The header counts only when the signature, the
    // name length and the trailing name all match the record, so a wrong offset writes nothing.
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

bool clearUtf8NameFlags(QFile& written, const QSet<QByteArray>& rawNames) {
    // With nothing to clear, the directory is not even read.
    if (rawNames.isEmpty())
        return true;
    const auto records = readCentralDirectory(written);
    if (!records)
        return false;
    for (const CentralRecord& record : *records) {
        if (!(record.flags & kUtf8NameFlag) || !rawNames.contains(record.rawName))
            continue;
        const auto local = localFlags(written, record);
        // The local header is patched before the central record. Any failure returns at once, and
        // entries already handled stay cleared.
        if (!local ||
            !writeFlags(written, record.localHeaderOffset + kLocalFlagsAt,
                        *local & ~kUtf8NameFlag) ||
            !writeFlags(written, record.recordOffset + kRecordFlagsAt,
                        record.flags & ~kUtf8NameFlag))
            return false;
    }
    // Flushing pushes the patched bytes out; its result is the result of the whole call.
    return written.flush();
}

} // namespace pelvano::content
