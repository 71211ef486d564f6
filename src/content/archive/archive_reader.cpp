/*
 * Gives one thread read access to an archive through an ArchiveSnapshot, which holds the file
 * descriptor, the shared directory and a libzip handle handed out on request. Lookups and declared
 * sizes come from the directory alone. Extraction first tries the direct reader on the entry's
 * place in the file. Only when that gives nothing does it read the same index through libzip,
 * whose reason for a failure is what is logged and returned.
 */
#include "archive_reader.h"

#include "archive_snapshot.h"
#include "content/error_reason.h"
#include "content/log.h"
#include "direct_entry_reader.h"
#include "entry_reader.h"

#include <QDir>

namespace pelvano::content {

namespace {

// Refuses the empty name, any slash and the two dot names. For example "a/b.zip" and ".." are
// refused, while "b.zip" passes, so QDir::filePath stays inside the folder.
bool isBareName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

} // namespace

ArchiveReader::ArchiveReader(std::unique_ptr<ArchiveSnapshot> snapshot)
    : snapshot_(std::move(snapshot)) {}

ArchiveReader::~ArchiveReader() = default;
ArchiveReader::ArchiveReader(ArchiveReader&& other) noexcept = default;
ArchiveReader& ArchiveReader::operator=(ArchiveReader&& other) noexcept = default;

std::optional<ArchiveReader> ArchiveReader::open(const QString& path, QString* error) {
    auto snapshot = ArchiveSnapshot::open(path, error);
    if (!snapshot)
        return std::nullopt;
    return ArchiveReader(std::move(snapshot));
}

std::optional<ArchiveReader> ArchiveReader::openInFolder(const QString& folder,
                                                         const QString& bareName, QString* error) {
    if (!isBareName(bareName)) {
        setError(error, QStringLiteral("\"%1\" is not the bare name of an archive").arg(bareName));
        return std::nullopt;
    }
    return open(QDir(folder).filePath(bareName), error);
}

const QString& ArchiveReader::path() const {
    return snapshot_->path();
}

QStringList ArchiveReader::titles() const {
    return snapshot_->directory().titles();
}

bool ArchiveReader::contains(const QString& title) const {
    return !snapshot_->directory().indicesOf(title).isEmpty();
}

std::optional<QByteArray> ArchiveReader::extract(const QString& title,
                                                 const ArchivePassword& password, QString* error,
                                                 qint64 maxSize) {
    // When several entries share a title, only the first is ever read.
    const QList<zip_uint64_t> indices = snapshot_->directory().indicesOf(title);
    if (indices.isEmpty()) {
        setError(error, QStringLiteral("The archive holds no entry \"%1\"").arg(title));
        return std::nullopt;
    }
    // A negative maxSize becomes a limit of 0 rather than wrapping to a huge unsigned value; for
    // example -5 gives 0.
    const auto limit = zip_uint64_t(qMax<qint64>(maxSize, 0));
    // The direct read returns nothing, with no reason, for any entry it passes over. libzip then
    // reads the same index and supplies the reason.
    if (auto direct =
            readEntryDirect(snapshot_->descriptor(), snapshot_->directory().place(indices.front()),
                            password, limit))
        return direct;
    return readThroughLibzip(title, indices.front(), password, limit, error);
}

// What the direct read passes over or finds amiss, libzip reads, and says why it fails.
std::optional<QByteArray> ArchiveReader::readThroughLibzip(const QString& title, quint64 index,
                                                           const ArchivePassword& password,
                                                           quint64 limit, QString* error) {
    QString reason;
    // zip() can itself fail, and its reason is then the one logged and reported.
    zip_t* zip = snapshot_->zip(&reason);
    std::optional<QByteArray> data =
        zip ? readEntry(zip, index, password, &reason, limit) : std::nullopt;
    if (!data) {
        qCInfo(lcContent).noquote() << "Entry" << title << "of" << path() << "not read:" << reason;
        setError(error, reason);
    }
    return data;
}

std::vector<std::optional<QByteArray>>
ArchiveReader::extractSeveral(const QStringList& titles, const ArchivePassword& password) {
    const ArchiveDirectory& directory = snapshot_->directory();
    std::vector<EntryPlace> places;
    // placed[k] pairs places[k] with its position in titles, so results land back in title order.
    // Absent titles keep an empty slot.
    std::vector<std::pair<qsizetype, zip_uint64_t>> placed; // each place's title and entry
    for (qsizetype i = 0; i < titles.size(); ++i) {
        const QList<zip_uint64_t> indices = directory.indicesOf(titles[i]);
        if (!indices.isEmpty()) {
            places.push_back(directory.place(indices.front()));
            placed.emplace_back(i, indices.front());
        }
    }
    std::vector<std::optional<QByteArray>> entries(std::size_t(titles.size()));
    // The loop below takes direct's results to be in the order of places.
    auto direct = readEntriesDirect(snapshot_->descriptor(), places, password, kMaxEntrySize);
    for (std::size_t at = 0; at < direct.size(); ++at) {
        const auto [title, index] = placed[at];
        entries[std::size_t(title)] =
            direct[at] ? std::move(direct[at])
                       : readThroughLibzip(titles[title], index, password, kMaxEntrySize);
    }
    return entries;
}

std::optional<qint64> ArchiveReader::declaredSize(const QString& title) {
    const QList<zip_uint64_t> indices = snapshot_->directory().indicesOf(title);
    if (indices.isEmpty())
        return std::nullopt;
    const quint64 size = snapshot_->directory().place(indices.front()).uncompressedSize;
    // A declared size above qint64's maximum is clamped to it rather than turning negative.
    return qint64(std::min<quint64>(size, std::numeric_limits<qint64>::max()));
}

bool ArchiveReader::readsSameFileAs(const ArchiveReader& other) const {
    // An equal path alone is not enough: a file replaced at that path gives a snapshot with a
    // different directory.
    return snapshot_->path() == other.snapshot_->path() &&
           snapshot_->sharesDirectoryWith(*other.snapshot_);
}

} // namespace pelvano::content
