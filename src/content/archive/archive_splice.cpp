#include "archive_splice.h"

#include "atomic_file_write.h"
#include "central_directory.h"
#include "content/error_reason.h"
#include "encoded_entry.h"
#include "entry_reader.h"
#include "entry_writer.h"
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

struct PlannedEntry {
    QString title;
    QByteArray data;
    bool regenerated = false; // its data is made when the writer reaches it
    quint64 oldSize = 0;      // a regenerated entry's data before, as a guide to its size
};

struct Plan {
    std::vector<Place> places;
    std::vector<bool> dropped; // by old record
    std::vector<PlannedEntry> entries;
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
            plan.entries[std::size_t(*seen)].data = data;
            continue;
        }
        const auto entry = qsizetype(plan.entries.size());
        plan.entries.push_back({title, data, false});
        newTitles.insert(title, entry);
        if (indices.isEmpty()) {
            appended.push_back(entry);
            continue;
        }
        replacedBy[indices.front()] = entry;
        for (zip_uint64_t index : indices)
            plan.dropped[index] = true;
    }
    for (const QString& title : edit.regenerated) {
        const QList<zip_uint64_t> indices = directory.indicesOf(title);
        if (indices.isEmpty() || newTitles.contains(title))
            continue;
        const auto entry = qsizetype(plan.entries.size());
        plan.entries.push_back(
            {title, {}, true, directory.place(indices.front()).uncompressedSize});
        newTitles.insert(title, entry);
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
        return layout.records[std::size_t(a)].place.localHeaderOffset <
               layout.records[std::size_t(b)].place.localHeaderOffset;
    });
    qint64 previousEnd = 0;
    for (qsizetype record : order) {
        const qint64 start = layout.records[std::size_t(record)].place.localHeaderOffset;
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
    Splice(const ArchiveSnapshot& old, DirectoryLayout layout, Plan plan,
           const ArchiveEdit::Regenerate& regenerate)
        : old_(old), layout_(std::move(layout)), plan_(std::move(plan)), regenerate_(regenerate) {}

    SpliceOutcome write(const ArchivePassword& password, QString* error);

private:
    bool encode(const ArchivePassword& password, QString* error);
    bool canBeSpliced();
    bool fitsWithoutZip64() const;
    bool copyKept(int to, QString* error);
    bool writeEntries(int to, const ArchivePassword& password, QString* error);
    QByteArray directory() const;
    QByteArrayList rawNames() const;
    // False, with the system's words for errno in *error.
    bool writeFailed(QString* error) const;

    const ArchiveSnapshot& old_;
    DirectoryLayout layout_;
    Plan plan_;
    const ArchiveEdit::Regenerate& regenerate_;
    std::vector<qsizetype> fileOrder_; // the old records by their entries' places
    // By planned entry; a regenerated one is encoded when the writer reaches it, and only its
    // record is kept once its bytes are written.
    std::vector<EncodedEntry> encoded_;
    std::vector<qint64> newOffsets_;   // by old record: where its kept entry now starts
    std::vector<qint64> entryOffsets_; // by planned entry
    qint64 written_ = 0;
};

bool Splice::encode(const ArchivePassword& password, QString* error) {
    encoded_.resize(plan_.entries.size());
    for (std::size_t i = 0; i < plan_.entries.size(); ++i) {
        const PlannedEntry& planned = plan_.entries[i];
        if (planned.regenerated)
            continue;
        auto entry =
            encodeEntry(planned.title, planned.data, password, QDateTime::currentDateTime(), error);
        if (!entry)
            return false;
        encoded_[i] = std::move(*entry);
    }
    return true;
}

bool Splice::writeFailed(QString* error) const {
    const int reason = errno;
    setError(error, QStringLiteral("%1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(replacementTarget(old_.path())),
                             systemErrorText(reason)));
    return false;
}

// The new entries after the kept ones, each regenerated one made, encoded and written before
// the next is made.
bool Splice::writeEntries(int to, const ArchivePassword& password, QString* error) {
    entryOffsets_.reserve(encoded_.size());
    for (std::size_t i = 0; i < plan_.entries.size(); ++i) {
        const PlannedEntry& planned = plan_.entries[i];
        if (planned.regenerated) {
            QString reason;
            const auto data = regenerate_(planned.title, &reason);
            if (!data) {
                setError(error, reason);
                return false;
            }
            auto entry =
                encodeEntry(planned.title, *data, password, QDateTime::currentDateTime(), error);
            if (!entry)
                return false;
            encoded_[i] = std::move(*entry);
        }
        EncodedEntry& entry = encoded_[i];
        if (quint64(written_) + quint64(entry.localBytes.size()) > kMaxPlainOffset) {
            errno = EFBIG;
            return writeFailed(error);
        }
        entryOffsets_.push_back(written_);
        if (!writeFully(to, entry.localBytes.constData(), entry.localBytes.size()))
            return writeFailed(error);
        written_ += entry.localBytes.size();
        entry.localBytes = QByteArray();
    }
    return true;
}

// False when the layout cannot be spliced safely: a record escaped into ZIP64, two entries at
// one place, or an entry that moves without a local header where its record points. Also
// when a title to regenerate cannot be written under its name (an archive made elsewhere may
// hold one outside code page 1254): the full rewrite keeps its way with such an entry.
bool Splice::canBeSpliced() {
    for (const PlannedEntry& planned : plan_.entries) {
        if (planned.regenerated && !checkEntryName(planned.title))
            return false;
    }
    auto order = fileOrder(layout_);
    if (!order)
        return false;
    fileOrder_ = std::move(*order);
    bool moving = false;
    for (qsizetype record : fileOrder_) {
        const CentralRecord& r = layout_.records[std::size_t(record)];
        if (hasEscapedField(layout_, r))
            return false;
        if (plan_.dropped[std::size_t(record)])
            moving = true;
        else if (moving && !startsWithLocalHeader(old_.descriptor(), r.place.localHeaderOffset))
            return false;
    }
    return true;
}

bool Splice::fitsWithoutZip64() const {
    if (plan_.places.size() > std::size_t(kMaxPlainEntries))
        return false;
    quint64 size = quint64(layout_.offset) + quint64(layout_.bytes.size());
    for (std::size_t i = 0; i < plan_.entries.size(); ++i) {
        // A regenerated entry is not made yet: room for twice its old data.
        if (plan_.entries[i].regenerated)
            size += 2 * plan_.entries[i].oldSize + 0x10000;
        else
            size += quint64(encoded_[i].localBytes.size() + encoded_[i].record.size());
    }
    return size <= kMaxPlainOffset;
}

// The bytes before the first entry, then each kept entry's bytes up to the next entry's
// local header (or the directory), adjacent ones in one copy.
bool Splice::copyKept(int to, QString* error) {
    newOffsets_.assign(layout_.records.size(), -1);
    const auto startOf = [this](qsizetype record) {
        return layout_.records[std::size_t(record)].place.localHeaderOffset;
    };
    qint64 runStart = 0;
    qint64 runEnd = fileOrder_.empty() ? layout_.offset : startOf(fileOrder_.front());
    auto flush = [&]() {
        const bool copied = copyRange(old_.descriptor(), to, runStart, runEnd - runStart);
        written_ += runEnd - runStart;
        return copied || writeFailed(error);
    };
    for (std::size_t i = 0; i < fileOrder_.size(); ++i) {
        const qsizetype record = fileOrder_[i];
        if (plan_.dropped[std::size_t(record)])
            continue;
        const qint64 start = startOf(record);
        const qint64 end = i + 1 < fileOrder_.size() ? startOf(fileOrder_[i + 1]) : layout_.offset;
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
    if (!copyKept(to, error) || !writeEntries(to, password, error))
        return SpliceOutcome::Failed;
    const QByteArray records = directory();
    const QByteArray tail = records + endRecord(qsizetype(plan_.places.size()), records.size(),
                                                written_, layout_.endComment);
    if (!writeFully(to, tail.constData(), tail.size())) {
        writeFailed(error);
        return SpliceOutcome::Failed;
    }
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
    return Splice(old, std::move(*layout), std::move(plan), edit.regenerate).write(password, error);
}

} // namespace pelvano::content
