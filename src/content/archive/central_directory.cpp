#include "central_directory.h"

#include "read_fully.h"
#include "zip_layout.h"

#include <QByteArrayView>
#include <QtEndian>

#include <iterator>
#include <limits>

#include <sys/stat.h>

namespace pelvano::content {

namespace {

using namespace zip_layout;

struct DirectoryPlace {
    qint64 offset = 0;
    qint64 size = 0;
    quint64 count = 0;
    bool wide = false;
};

// Reads by offset from a device or a descriptor.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual qint64 size() const = 0;
    virtual std::optional<QByteArray> read(qint64 offset, qint64 size) = 0;
};

class DeviceSource final : public ByteSource {
public:
    explicit DeviceSource(QIODevice& device) : device_(device) {}
    qint64 size() const override { return device_.size(); }
    std::optional<QByteArray> read(qint64 offset, qint64 size) override {
        if (offset < 0 || size < 0 || !device_.seek(offset))
            return std::nullopt;
        QByteArray bytes = device_.read(size);
        if (bytes.size() != size)
            return std::nullopt;
        return bytes;
    }

private:
    QIODevice& device_;
};

// pread leaves the descriptor's offset alone, which other users of the open file share.
class DescriptorSource final : public ByteSource {
public:
    explicit DescriptorSource(int descriptor) : descriptor_(descriptor) {
        struct stat status {};
        size_ = ::fstat(descriptor, &status) == 0 ? qint64(status.st_size) : -1;
    }
    qint64 size() const override { return size_; }
    std::optional<QByteArray> read(qint64 offset, qint64 size) override {
        if (offset < 0 || size < 0)
            return std::nullopt;
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        if (!readFullyAt(descriptor_, bytes.data(), size, offset))
            return std::nullopt;
        return bytes;
    }

private:
    int descriptor_;
    qint64 size_ = -1;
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

// The end record is the last signature whose comment reaches exactly to the end.
std::optional<qint64> findEndRecord(const QByteArray& tail, qint64 tailOffset) {
    for (qint64 at = tail.size() - kEndSize; at >= 0; --at) {
        const char* record = tail.constData() + at;
        if (u32(record) == kEndSignature &&
            at + kEndSize + u16(record + kEndCommentSizeAt) == tail.size())
            return tailOffset + at;
    }
    return std::nullopt;
}

// A ZIP64 locator before the end record makes the ZIP64 end record speak for the whole
// directory, as other readers take it; a locator whose record is missing or broken makes the
// archive unreadable rather than read with the end record's narrower fields. Without a
// locator the end record's fields are real values, 0xffff entries included.
std::optional<DirectoryPlace> directoryPlace(ByteSource& device, qint64 endOffset,
                                             const DirectoryPlace& plain) {
    const auto locator = device.read(endOffset - kZip64LocatorSize, kZip64LocatorSize);
    if (!locator || u32(locator->constData()) != kZip64LocatorSignature)
        return plain;
    const quint64 wideEndOffset = u64(locator->constData() + kZip64LocatorEndOffsetAt);
    if (wideEndOffset > quint64(endOffset))
        return std::nullopt;
    const auto end = device.read(qint64(wideEndOffset), kZip64EndSize);
    if (!end || u32(end->constData()) != kZip64EndSignature)
        return std::nullopt;
    const char* e = end->constData();
    const quint64 offset = u64(e + kZip64EndDirectoryOffsetAt);
    const quint64 size = u64(e + kZip64EndDirectorySizeAt);
    if (offset > wideEndOffset || size > wideEndOffset - offset)
        return std::nullopt;
    return DirectoryPlace{qint64(offset), qint64(size), u64(e + kZip64EndCountAt), true};
}

struct FoundDirectory {
    DirectoryPlace place;
    QByteArray endComment;
};

std::optional<FoundDirectory> findDirectory(ByteSource& device) {
    const qint64 size = device.size();
    const qint64 tailOffset = qMax<qint64>(0, size - kEndSize - kMaxCommentSize);
    const auto tail = device.read(tailOffset, size - tailOffset);
    if (!tail)
        return std::nullopt;
    const auto endOffset = findEndRecord(*tail, tailOffset);
    if (!endOffset)
        return std::nullopt;
    const char* end = tail->constData() + (*endOffset - tailOffset);
    const auto place =
        directoryPlace(device, *endOffset,
                       {qint64(u32(end + kEndDirectoryOffsetAt)),
                        qint64(u32(end + kEndDirectorySizeAt)), u16(end + kEndCountAt)});
    if (!place || place->offset > *endOffset || place->size > *endOffset - place->offset)
        return std::nullopt;
    return FoundDirectory{*place, tail->sliced(*endOffset - tailOffset + kEndSize)};
}

// The ZIP64 extra field's data, when the record's extra fields hold one.
std::optional<QByteArrayView> zip64Extra(QByteArrayView extra) {
    qint64 at = 0;
    while (at + kExtraHeaderSize <= extra.size()) {
        const qint64 dataSize = u16(extra.data() + at + 2);
        if (at + kExtraHeaderSize + dataSize > extra.size())
            return std::nullopt;
        if (u16(extra.data() + at) == kZip64ExtraId)
            return extra.sliced(at + kExtraHeaderSize, dataSize);
        at += kExtraHeaderSize + dataSize;
    }
    return std::nullopt;
}

// The sizes and the local header's offset. The ZIP64 field holds eight bytes for each
// escaped field in a fixed order (uncompressed size, compressed size, offset); a field too
// short for an escaped offset makes the record unreadable, and an escaped size it cannot
// answer stays escaped (far above what a reader takes). Without a ZIP64 field an escape is the
// real value.
std::optional<EntryPlace> entryPlace(const char* record, QByteArrayView extra) {
    quint64 fields[] = {u32(record + kRecordUncompressedSizeAt),
                        u32(record + kRecordCompressedSizeAt), u32(record + kRecordLocalOffsetAt)};
    const auto wide = zip64Extra(extra);
    qint64 at = 0;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        if (fields[i] != kEscape32 || !wide)
            continue;
        if (at + 8 <= wide->size())
            fields[i] = u64(wide->data() + at);
        else if (i == 2)
            return std::nullopt;
        at += 8;
    }
    if (fields[2] > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return EntryPlace{.localHeaderOffset = qint64(fields[2]),
                      .compressedSize = fields[1],
                      .uncompressedSize = fields[0],
                      .crc = u32(record + kRecordCrcAt),
                      .method = u16(record + kRecordMethodAt),
                      .flags = u16(record + kRecordFlagsAt),
                      .modTime = u16(record + kRecordModTimeAt)};
}

std::optional<std::vector<CentralRecord>> parseRecords(const QByteArray& directory,
                                                       const DirectoryPlace& place) {
    std::vector<CentralRecord> records;
    records.reserve(std::min<quint64>(place.count, quint64(directory.size() / kRecordSize)));
    qint64 at = 0;
    for (quint64 i = 0; i < place.count; ++i) {
        if (at + kRecordSize > directory.size())
            return std::nullopt;
        const char* r = directory.constData() + at;
        if (u32(r) != kRecordSignature)
            return std::nullopt;
        const qint64 nameSize = u16(r + kRecordNameSizeAt);
        const qint64 extraSize = u16(r + kRecordExtraSizeAt);
        const qint64 recordSize =
            kRecordSize + nameSize + extraSize + u16(r + kRecordCommentSizeAt);
        if (at + recordSize > directory.size())
            return std::nullopt;
        const auto entry = entryPlace(r, QByteArrayView(r + kRecordSize + nameSize, extraSize));
        if (!entry)
            return std::nullopt;
        records.push_back({u16(r + kRecordVersionMadeByAt), QByteArray(r + kRecordSize, nameSize),
                           place.offset + at, recordSize, *entry});
        at += recordSize;
    }
    return records;
}

std::optional<DirectoryLayout> readLayout(ByteSource& device) {
    if (device.size() == 0)
        return DirectoryLayout{};
    if (device.size() < 0)
        return std::nullopt;
    const auto found = findDirectory(device);
    if (!found)
        return std::nullopt;
    auto bytes = device.read(found->place.offset, found->place.size);
    if (!bytes)
        return std::nullopt;
    auto records = parseRecords(*bytes, found->place);
    if (!records)
        return std::nullopt;
    return DirectoryLayout{found->place.offset, found->place.wide, std::move(*bytes),
                           found->endComment, std::move(*records)};
}

} // namespace

std::optional<std::vector<CentralRecord>> readCentralDirectory(QIODevice& device) {
    DeviceSource source(device);
    auto layout = readLayout(source);
    if (!layout)
        return std::nullopt;
    return std::move(layout->records);
}

std::optional<DirectoryLayout> readDirectoryLayout(int descriptor) {
    DescriptorSource source(descriptor);
    return readLayout(source);
}

} // namespace pelvano::content
