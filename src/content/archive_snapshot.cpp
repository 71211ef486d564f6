/*
 * Opens an archive at a path in two ways. Its central directory is parsed here for the raw names,
 * which are decoded into display names. libzip also opens the archive through an
 * ArchiveFileSource, with ZIP_CREATE when no file exists, and both must agree on the entry count.
 * commit runs libzip's write with a hook that clears the UTF-8 flag on the names written, and
 * leaves the snapshot with no handle whether or not it succeeded.
 */
#include "content/archive_snapshot.h"

#include "content/central_directory.h"
#include "content/entry_name.h"
#include "content/name_flag_fix.h"

#include <QFileInfo>

#include <algorithm>

namespace pelvano::content {

namespace {

QString zipErrorText(zip_error_t& error) {
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// The file opened for reading; null when it does not exist, which is not a failure.
std::optional<std::unique_ptr<QFile>> openExisting(const QString& path, QString& error) {
    const QFileInfo info(path);
    // A path with nothing behind it is a new, empty archive rather than an error.
    if (!info.exists())
        return std::unique_ptr<QFile>();
    if (info.isDir()) {
        error = QStringLiteral("Is a directory");
        return std::nullopt;
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        error = file->errorString();
        return std::nullopt;
    }
    return file;
}

} // namespace

ArchiveSnapshot::ArchiveSnapshot(zip_t* zip, ArchiveFileSource* source, QStringList names,
                                 QByteArrayList rawNames)
    : zip_(zip), source_(source), names_(std::move(names)), rawNames_(std::move(rawNames)) {
    for (qsizetype i = 0; i < names_.size(); ++i)
        indices_.insert(names_[i], zip_uint64_t(i));
}

ArchiveSnapshot::~ArchiveSnapshot() {
    if (zip_)
        zip_discard(zip_);
}

std::unique_ptr<ArchiveSnapshot> ArchiveSnapshot::open(const QString& path, QString& error) {
    auto file = openExisting(path, error);
    if (!file)
        return nullptr;
    // With no file the record list is empty, so the snapshot starts with no entries.
    const auto records = *file ? readCentralDirectory(**file) : std::vector<CentralRecord>();
    if (!records) {
        error = QStringLiteral("Not a zip archive");
        return nullptr;
    }
    const int flags = *file ? 0 : ZIP_CREATE;
    zip_error_t zipError;
    zip_error_init(&zipError);
    ArchiveFileSource* source = nullptr;
    zip_source_t* zipSource = ArchiveFileSource::create(path, std::move(*file), &source, &zipError);
    zip_t* zip = zipSource ? zip_open_from_source(zipSource, flags, &zipError) : nullptr;
    if (!zip) {
        // A source that libzip would not open stays with the caller; freeing it also deletes the
        // ArchiveFileSource through ZIP_SOURCE_FREE.
        if (zipSource)
            zip_source_free(zipSource);
        error = zipErrorText(zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    if (zip_get_num_entries(zip, 0) != zip_int64_t(records->size())) {
        zip_discard(zip);
        error = QStringLiteral("Zip archive inconsistent");
        return nullptr;
    }
    QStringList names;
    QByteArrayList rawNames;
    names.reserve(qsizetype(records->size()));
    rawNames.reserve(qsizetype(records->size()));
    for (const CentralRecord& record : *records) {
        names.push_back(decodeEntryName(record));
        rawNames.push_back(record.rawName);
    }
    return std::unique_ptr<ArchiveSnapshot>(
        new ArchiveSnapshot(zip, source, std::move(names), std::move(rawNames)));
}

QList<zip_uint64_t> ArchiveSnapshot::indicesOf(const QString& name) const {
    // A name can map to several entries; the indices are sorted so they come in directory order.
    QList<zip_uint64_t> indices = indices_.values(name);
    std::sort(indices.begin(), indices.end());
    return indices;
}

bool ArchiveSnapshot::commit(const QSet<QByteArray>& rawNamesWritten, QString& error) {
    source_->setBeforeCommit(
        [rawNamesWritten](QFile& written) { return clearUtf8NameFlags(written, rawNamesWritten); });
    // zip_close frees the handle only on success; on failure the handle is discarded here. The
    // source goes with it either way, so both pointers are cleared.
    const bool written = zip_close(zip_) == 0;
    if (!written) {
        error = QString::fromLocal8Bit(zip_strerror(zip_));
        zip_discard(zip_);
    }
    zip_ = nullptr;
    source_ = nullptr;
    return written;
}

} // namespace pelvano::content
