/*
 * Locates and parses a ZIP archive's central directory from a QIODevice. readCentralDirectory
 * finds the end record among the file's last bytes. When a classic field holds its all-ones
 * marker, it takes the directory's place from the Zip64 locator and end record instead. It then
 * checks that the directory lies before the end record, reads it, and walks its records one after
 * another. A failed seek, a short read, a bad signature or a record running past the directory
 * yields nullopt, while an empty device yields an empty list.
 */
#include "content/central_directory.h"

#include "content/zip_layout.h"

#include <QtEndian>

namespace pelvano::content {

namespace {

using namespace zip_layout;

// Where the directory starts, how many bytes it spans and how many records it declares, filled
// from the classic end record or from the Zip64 one.
struct DirectoryPlace {
    qint64 offset = 0;
    qint64 size = 0;
    quint64 count = 0;
};

quint16 u16(const char* at) {
    return qFromLittleEndian<quint16>(at);
}
quint32 u32(const char* at) {
    return qFromLittleEndian<quint32>(at);
}
quint64 u64(const char* at) {
    return qFromLittleEndian<quint64>(at);
}

// Empty on a negative offset or size, a failed seek, or fewer bytes than asked for, so no caller
// ever parses a short buffer.
std::optional<QByteArray> readAt(QIODevice& device, qint64 offset, qint64 size) {
    if (offset < 0 || size < 0 || !device.seek(offset))
        return std::nullopt;
    QByteArray bytes = device.read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}

// The end record is the last signature whose comment reaches exactly to the end.
std::optional<qint64> findEndRecord(const QByteArray& tail, qint64 tailOffset) {
    // Scans backwards, so the match nearest the end wins; a signature inside a comment passes only
    // if its own claimed comment length ends exactly at the tail's end. A tail shorter than
    // kEndSize starts the loop below zero and yields nullopt.
    for (qint64 at = tail.size() - kEndSize; at >= 0; --at) {
        const char* record = tail.constData() + at;
        if (u32(record) == kEndSignature &&
            at + kEndSize + u16(record + kEndCommentSizeAt) == tail.size())
            return tailOffset + at;
    }
    return std::nullopt;
}

std::optional<DirectoryPlace> zip64Place(QIODevice& device, qint64 endOffset) {
    // The locator sits directly before the classic end record and holds the absolute offset of the
    // Zip64 end record; an end record too near the start gives a negative offset, which readAt
    // refuses.
    const auto locator = readAt(device, endOffset - kZip64LocatorSize, kZip64LocatorSize);
    if (!locator || u32(locator->constData()) != kZip64LocatorSignature)
        return std::nullopt;
    const auto end =
        readAt(device, qint64(u64(locator->constData() + kZip64LocatorEndOffsetAt)), kZip64EndSize);
    if (!end || u32(end->constData()) != kZip64EndSignature)
        return std::nullopt;
    const char* e = end->constData();
    return DirectoryPlace{qint64(u64(e + kZip64EndDirectoryOffsetAt)),
                          qint64(u64(e + kZip64EndDirectorySizeAt)), u64(e + kZip64EndCountAt)};
}

std::optional<DirectoryPlace> findDirectory(QIODevice& device) {
    const qint64 size = device.size();
    // qMax clamps the window to the file's start, so a file smaller than the end record plus the
    // largest comment is read whole.
    const qint64 tailOffset = qMax<qint64>(0, size - kEndSize - kMaxCommentSize);
    const auto tail = readAt(device, tailOffset, size - tailOffset);
    if (!tail)
        return std::nullopt;
    const auto endOffset = findEndRecord(*tail, tailOffset);
    if (!endOffset)
        return std::nullopt;
    const char* end = tail->constData() + (*endOffset - tailOffset);
    DirectoryPlace place{qint64(u32(end + kEndDirectoryOffsetAt)),
                         qint64(u32(end + kEndDirectorySizeAt)), u16(end + kEndCountAt)};
    // Any one field at its all-ones value sends all three to be taken from the Zip64 record.
    if (place.offset == 0xffffffff || place.size == 0xffffffff || place.count == 0xffff) {
        const auto wide = zip64Place(device, *endOffset);
        if (!wide)
            return std::nullopt;
        place = *wide;
    }
    // The directory must end at or before the end record; the size is compared by subtraction so
    // offset plus size cannot overflow, and the negative checks catch 64-bit values that wrapped
    // when cast to qint64.
    if (place.offset < 0 || place.size < 0 || place.offset > *endOffset ||
        place.size > *endOffset - place.offset)
        return std::nullopt;
    return place;
}

std::optional<std::vector<CentralRecord>> parseRecords(const QByteArray& directory,
                                                       const DirectoryPlace& place) {
    std::vector<CentralRecord> records;
    // Capped by how many fixed-size records the bytes could hold, so a huge declared count cannot
    // force a huge allocation.
    records.reserve(std::min<quint64>(place.count, quint64(directory.size() / kRecordSize)));
    qint64 at = 0;
    for (quint64 i = 0; i < place.count; ++i) {
        if (at + kRecordSize > directory.size())
            return std::nullopt;
        const char* r = directory.constData() + at;
        if (u32(r) != kRecordSignature)
            return std::nullopt;
        const qint64 nameSize = u16(r + kRecordNameSizeAt);
        // Each record spans its fixed part plus name, extra field and comment; for example, a
        // 9-byte name with no extra field or comment spans kRecordSize + 9 bytes.
        const qint64 recordSize =
            kRecordSize + nameSize + u16(r + kRecordExtraSizeAt) + u16(r + kRecordCommentSizeAt);
        if (at + recordSize > directory.size())
            return std::nullopt;
        // The fourth field is the record's absolute position in the file, the directory's offset
        // plus the record's place within it.
        records.push_back({u16(r + kRecordVersionMadeByAt), u16(r + kRecordFlagsAt),
                           QByteArray(r + kRecordSize, nameSize), place.offset + at,
                           qint64(u32(r + kRecordLocalOffsetAt))});
        at += recordSize;
    }
    return records;
}

} // namespace

std::optional<std::vector<CentralRecord>> readCentralDirectory(QIODevice& device) {
    // An empty device counts as an archive with no entries, not as a failure.
    if (device.size() == 0)
        return std::vector<CentralRecord>{};
    const auto place = findDirectory(device);
    if (!place)
        return std::nullopt;
    const auto directory = readAt(device, place->offset, place->size);
    if (!directory)
        return std::nullopt;
    return parseRecords(*directory, *place);
}

} // namespace pelvano::content
