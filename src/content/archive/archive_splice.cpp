#include "archive_splice.h"

#include "atomic_file_write.h"
#include "central_directory.h"
#include "content/error_reason.h"
#include "encoded_entry.h"
#include "entry_reader.h"
#include "read_fully.h"
#include "written_archive_check.h"
#include "zip_layout.h"

#include <QDir>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <numeric>
#include <optional>

#include <unistd.h>

namespace pelvano::content {

namespace {

using namespace zip_layout;

// What the directory of an archive without ZIP64 records can point at and count.
constexpr quint64 kMaxPlainOffset = 0xfffffffe;
constexpr qsizetype kMaxPlainEntries = 0xfffe;
constexpr qint64 kCopyChunk = qint64(1) << 20;

// One place in the new directory: a record kept from the old one, or a new entry.
struct Place {
    qsizetype keptRecord = -1;
    qsizetype newEntry = -1;
};

struct Plan {
    std::vector<Place> places;
    std::vector<bool> dropped; // by old record
    std::vector<std::pair<QString, QByteArray>> entries;
    bool changes() const {
        return !entries.empty() || std::find(dropped.begin(), dropped.end(), true) != dropped.end();
    }
};

Plan planEdit(const ArchiveDirectory& directory, const ArchiveEdit& edit) {
    Plan plan;
    plan.dropped.assign(std::size_t(directory.size()), false);
    std::vector<qsizetype> replacedBy(std::size_t(directory.size()), -1);
    for (const QString& title : edit.removed) {
        for (zip_uint64_t index : directory.indicesOf(title))
            plan.dropped[index] = true;
    }
    QHash<QString, qsizetype> newTitles;
    std::vector<qsizetype> appended;
    for (const auto& [title, data] : edit.added) {
        const QList<zip_uint64_t> indices = directory.indicesOf(title);
        const auto seen = newTitles.constFind(title);
        if (seen != newTitles.constEnd()) {
            // The same title given twice: the later data wins, in the earlier place.
            plan.entries[std::size_t(*seen)].second = data;
            continue;
        }
        const auto entry = qsizetype(plan.entries.size());
        plan.entries.emplace_back(title, data);
        newTitles.insert(title, entry);
        if (indices.isEmpty()) {
            appended.push_back(entry);
            continue;
        }
        replacedBy[indices.front()] = entry;
        for (zip_uint64_t index : indices)
            plan.dropped[index] = true;
    }
    for (qsizetype record = 0; record < directory.size(); ++record) {
        if (replacedBy[std::size_t(record)] >= 0)
            plan.places.push_back({-1, replacedBy[std::size_t(record)]});
        else if (!plan.dropped[std::size_t(record)])
            plan.places.push_back({record, -1});
    }
    for (qsizetype entry : appended)
        plan.places.push_back({-1, entry});
    return plan;
}

// The records' entries in file order, each reaching to the next one's local header or to the
// directory; nothing when two share a place or one lies outside the entries' part of the file.
std::optional<std::vector<qsizetype>> fileOrder(const DirectoryLayout& layout) {
    std::vector<qsizetype> order(layout.records.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return layout.records[std::size_t(a)].localHeaderOffset <
               layout.records[std::size_t(b)].localHeaderOffset;
    });
    qint64 previousEnd = 0;
    for (qsizetype record : order) {
        const qint64 start = layout.records[std::size_t(record)].localHeaderOffset;
        if (start < previousEnd || start + kLocalHeaderSize > layout.offset)
            return std::nullopt;
        previousEnd = start + kLocalHeaderSize;
    }
    return order;
}

// A record whose sizes or offset are escaped into a ZIP64 field cannot be moved by patching
// its 32-bit offset.
bool hasEscapedField(const DirectoryLayout& layout, const CentralRecord& record) {
    const char* r = layout.bytes.constData() + (record.recordOffset - layout.offset);
    for (qint64 field :
         {kRecordCompressedSizeAt, kRecordUncompressedSizeAt, kRecordLocalOffsetAt}) {
        if (qFromLittleEndian<quint32>(r + field) == kEscape32)
            return true;
    }
    return false;
}

bool startsWithLocalHeader(int descriptor, qint64 offset) {
    char signature[4];
    return readFullyAt(descriptor, signature, sizeof signature, offset) &&
           qFromLittleEndian<quint32>(signature) == kLocalSignature;
}

// Copies inside the kernel where the file systems allow it, else through a buffer.
bool copyRange(int from, int to, qint64 offset, qint64 length) {
    bool kernelCopy = true;
    QByteArray buffer;
    while (length > 0) {
        if (kernelCopy) {
            loff_t at = offset;
            const ssize_t copied =
                ::copy_file_range(from, &at, to, nullptr, std::size_t(length), 0);
            if (copied > 0) {
                offset += copied;
                length -= copied;
                continue;
            }
            if (copied < 0 && errno == EINTR)
                continue;
            if (copied < 0 && errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP &&
                errno != EINVAL)
                return false;
            if (copied == 0) {
                errno = EIO; // the old file ended early
                return false;
            }
            kernelCopy = false;
            buffer.resize(qsizetype(std::min(length, kCopyChunk)));
        }
        const qint64 chunk = std::min<qint64>(length, buffer.size());
        if (!readFullyAt(from, buffer.data(), chunk, offset) ||
            !writeFully(to, buffer.constData(), chunk))
            return false;
        offset += chunk;
        length -= chunk;
    }
    return true;
}

QByteArray endRecord(qsizetype count, qint64 directorySize, qint64 directoryOffset,
                     const QByteArray& comment) {
    QByteArray end(kEndSize, '\0');
    char* e = end.data();
    qToLittleEndian(kEndSignature, e);
    qToLittleEndian(quint16(count), e + kEndDiskCountAt);
    qToLittleEndian(quint16(count), e + kEndCountAt);
    qToLittleEndian(quint32(directorySize), e + kEndDirectorySizeAt);
    qToLittleEndian(quint32(directoryOffset), e + kEndDirectoryOffsetAt);
    qToLittleEndian(quint16(comment.size()), e + kEndCommentSizeAt);
    return end + comment;
}

class Splice {
public:
    Splice(const ArchiveSnapshot& old, DirectoryLayout layout, Plan plan)
        : old_(old), layout_(std::move(layout)), plan_(std::move(plan)) {}

    SpliceOutcome write(const ArchivePassword& password, QString* error);

private:
    bool encode(const ArchivePassword& password, QString* error);
    bool canBeSpliced() const;
    bool fitsWithoutZip64() const;
    bool copyKept(int to);
    QByteArray directory() const;
    QByteArrayList rawNames() const;

    const ArchiveSnapshot& old_;
    DirectoryLayout layout_;
    Plan plan_;
    std::vector<EncodedEntry> encoded_;
    std::vector<qint64> newOffsets_; // by old record, then by new entry
    std::vector<qint64> entryOffsets_;
    qint64 written_ = 0;
};

bool Splice::encode(const ArchivePassword& password, QString* error) {
    encoded_.reserve(plan_.entries.size());
    for (const auto& [title, data] : plan_.entries) {
        auto entry = encodeEntry(title, data, password, QDateTime::currentDateTime(), error);
        if (!entry)
            return false;
        encoded_.push_back(std::move(*entry));
    }
    return true;
}

// False when the layout cannot be spliced safely: a record escaped into ZIP64, two entries at
// one place, or an entry that moves without a local header where its record points.
bool Splice::canBeSpliced() const {
    const auto order = fileOrder(layout_);
    if (!order)
        return false;
    bool moving = false;
    for (qsizetype record : *order) {
        const CentralRecord& r = layout_.records[std::size_t(record)];
        if (hasEscapedField(layout_, r))
            return false;
        if (plan_.dropped[std::size_t(record)])
            moving = true;
        else if (moving && !startsWithLocalHeader(old_.descriptor(), r.localHeaderOffset))
            return false;
    }
    return true;
}

bool Splice::fitsWithoutZip64() const {
    if (plan_.places.size() > std::size_t(kMaxPlainEntries))
        return false;
    quint64 size = quint64(layout_.offset) + quint64(layout_.bytes.size());
    for (const EncodedEntry& entry : encoded_)
        size += quint64(entry.localBytes.size() + entry.record.size());
    return size <= kMaxPlainOffset;
}

// The bytes before the first entry, then each kept entry's bytes up to the next entry's
// local header (or the directory), adjacent ones in one copy.
bool Splice::copyKept(int to) {
    const auto order = fileOrder(layout_);
    newOffsets_.assign(layout_.records.size(), -1);
    const qint64 firstEntry = order->empty()
                                  ? layout_.offset
                                  : layout_.records[std::size_t(order->front())].localHeaderOffset;
    qint64 runStart = 0;
    qint64 runEnd = firstEntry;
    auto flush = [&]() {
        const bool copied = copyRange(old_.descriptor(), to, runStart, runEnd - runStart);
        written_ += runEnd - runStart;
        return copied;
    };
    for (std::size_t i = 0; i < order->size(); ++i) {
        const qsizetype record = (*order)[i];
        if (plan_.dropped[std::size_t(record)])
            continue;
        const qint64 start = layout_.records[std::size_t(record)].localHeaderOffset;
        const qint64 end = i + 1 < order->size()
                               ? layout_.records[std::size_t((*order)[i + 1])].localHeaderOffset
                               : layout_.offset;
        if (start != runEnd) {
            if (!flush())
                return false;
            runStart = start;
            runEnd = start;
        }
        newOffsets_[std::size_t(record)] = written_ + (start - runStart);
        runEnd = end;
    }
    return flush();
}

QByteArray Splice::directory() const {
    QByteArray bytes;
    for (const Place& place : plan_.places) {
        if (place.newEntry >= 0) {
            bytes += encoded_[std::size_t(place.newEntry)].recordAt(
                quint32(entryOffsets_[std::size_t(place.newEntry)]));
            continue;
        }
        const CentralRecord& r = layout_.records[std::size_t(place.keptRecord)];
        QByteArray record = layout_.bytes.mid(r.recordOffset - layout_.offset, r.recordSize);
        qToLittleEndian(quint32(newOffsets_[std::size_t(place.keptRecord)]),
                        record.data() + kRecordLocalOffsetAt);
        bytes += record;
    }
    return bytes;
}

QByteArrayList Splice::rawNames() const {
    QByteArrayList names;
    for (const Place& place : plan_.places) {
        names.push_back(place.newEntry >= 0
                            ? encoded_[std::size_t(place.newEntry)].rawName
                            : layout_.records[std::size_t(place.keptRecord)].rawName);
    }
    return names;
}

SpliceOutcome Splice::write(const ArchivePassword& password, QString* error) {
    if (!encode(password, error))
        return SpliceOutcome::Failed;
    if (!canBeSpliced() || !fitsWithoutZip64())
        return SpliceOutcome::NeedsRewrite;

    AtomicFileWrite output(old_.path());
    if (!output.open(error))
        return SpliceOutcome::Failed;
    const int to = output.device().handle();
    auto failed = [&]() {
        const int reason = errno;
        setError(error, QStringLiteral("%1 cannot be written: %2")
                            .arg(QDir::toNativeSeparators(replacementTarget(old_.path())),
                                 systemErrorText(reason)));
        return SpliceOutcome::Failed;
    };
    if (!copyKept(to))
        return failed();
    entryOffsets_.reserve(encoded_.size());
    for (const EncodedEntry& entry : encoded_) {
        entryOffsets_.push_back(written_);
        if (!writeFully(to, entry.localBytes.constData(), entry.localBytes.size()))
            return failed();
        written_ += entry.localBytes.size();
    }
    const QByteArray records = directory();
    const QByteArray tail = records + endRecord(qsizetype(plan_.places.size()), records.size(),
                                                written_, layout_.endComment);
    if (!writeFully(to, tail.constData(), tail.size()))
        return failed();
    if (!checkWrittenArchive(output.device(), rawNames(), error) || !output.commit(error))
        return SpliceOutcome::Failed;
    return SpliceOutcome::Written;
}

} // namespace

SpliceOutcome spliceArchive(const ArchiveSnapshot& old, const ArchiveEdit& edit,
                            const ArchivePassword& password, QString* error) {
    if (old.descriptor() < 0)
        return SpliceOutcome::NeedsRewrite;
    auto layout = readDirectoryLayout(old.descriptor());
    if (!layout || layout->wide || layout->records.size() != std::size_t(old.directory().size()))
        return SpliceOutcome::NeedsRewrite;
    for (const auto& [title, data] : edit.added) {
        if (quint64(data.size()) > kMaxEntrySize)
            return SpliceOutcome::NeedsRewrite;
    }
    Plan plan = planEdit(old.directory(), edit);
    if (!plan.changes())
        return SpliceOutcome::Unchanged;
    // An archive left without entries is removed, which the full rewrite does.
    if (plan.places.empty())
        return SpliceOutcome::NeedsRewrite;
    return Splice(old, std::move(*layout), std::move(plan)).write(password, error);
}

} // namespace pelvano::content
