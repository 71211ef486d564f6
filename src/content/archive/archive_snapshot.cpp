#include "archive_snapshot.h"

#include "central_directory.h"
#include "content/error_reason.h"
#include "content/log.h"
#include "directory_cache.h"
#include "file_identity.h"
#include "name_flag_fix.h"
#include "regular_file.h"
#include "written_archive_check.h"

#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <optional>

namespace pelvano::content {

namespace {

QString zipErrorText(zip_error_t& error) {
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// The stored names of the entries libzip is to write; a deleted entry has none. libzip
// keeps the failed lookup of a deleted name as its last error, which says nothing here.
QByteArrayList namesToWrite(zip_t* zip) {
    QByteArrayList names;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    names.reserve(qsizetype(count));
    for (zip_int64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(zip, zip_uint64_t(index), ZIP_FL_ENC_RAW))
            names.push_back(QByteArray(name));
    }
    zip_error_clear(zip);
    return names;
}

const std::shared_ptr<const ArchiveDirectory>& emptyDirectory() {
    static const auto directory = std::make_shared<const ArchiveDirectory>();
    return directory;
}

} // namespace

ArchiveSnapshot::ArchiveSnapshot(QString path, std::unique_ptr<QFile> file)
    : path_(std::move(path)), file_(std::move(file)), fileExists_(file_ != nullptr) {}

ArchiveSnapshot::~ArchiveSnapshot() {
    if (zip_)
        zip_discard(zip_);
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::unique_ptr<ArchiveSnapshot> ArchiveSnapshot::open(const QString& path, QString* error) {
    QString reason;
    auto snapshot = openFile(path, &reason);
    if (!snapshot) {
        qCInfo(lcContent).noquote() << "Archive" << path << "not opened:" << reason;
        setError(error, reason);
    }
    return snapshot;
}

std::unique_ptr<ArchiveSnapshot> ArchiveSnapshot::openFile(const QString& path, QString* error) {
    // A missing file is no failure: it opens as an archive without entries.
    auto file = openRegularFile(path, error);
    if (!file)
        return nullptr;
    std::unique_ptr<ArchiveSnapshot> snapshot(new ArchiveSnapshot(path, std::move(*file)));
    if (!snapshot->fileExists_) {
        snapshot->directory_ = emptyDirectory();
        return snapshot;
    }
    const std::optional<FileIdentity> identity = identityOf(snapshot->file_->handle());
    // libzip takes the held file over when it is first needed; reads by offset keep a
    // descriptor of their own on the same open file.
    snapshot->descriptor_ = ::fcntl(snapshot->file_->handle(), F_DUPFD_CLOEXEC, 0);
    if (!identity || snapshot->descriptor_ < 0) {
        setError(error, QStringLiteral("The archive file cannot be examined"));
        return nullptr;
    }
    // Read from the file held open, so the directory and libzip see the same file version. A
    // directory is kept only once libzip has read the file too, which spares later openings
    // of the same version both checks.
    ArchiveSnapshot& self = *snapshot;
    snapshot->directory_ = DirectoryCache::shared().directory(
        QFileInfo(path).absoluteFilePath(), *identity,
        [&self, error]() -> std::shared_ptr<const ArchiveDirectory> {
            const auto records = readCentralDirectory(*self.file_);
            if (!records) {
                setError(error, QStringLiteral("Not a zip archive"));
                return nullptr;
            }
            auto directory = std::make_shared<const ArchiveDirectory>(*records);
            self.directory_ = directory;
            return self.zip(error) ? directory : nullptr;
        });
    return snapshot->directory_ ? std::move(snapshot) : nullptr;
}

zip_t* ArchiveSnapshot::zip(QString* error) {
    if (zip_ || !zipFailure_.isEmpty()) {
        if (!zip_)
            setError(error, zipFailure_);
        return zip_;
    }
    const int flags = fileExists_ ? 0 : ZIP_CREATE;
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* zipSource =
        ArchiveFileSource::create(path_, std::move(file_), &source_, &zipError);
    zip_t* zip = zipSource ? zip_open_from_source(zipSource, flags, &zipError) : nullptr;
    if (!zip) {
        if (zipSource)
            zip_source_free(zipSource);
        source_ = nullptr;
        zipFailure_ = zipErrorText(zipError);
    } else if (zip_get_num_entries(zip, 0) != zip_int64_t(directory_->size())) {
        zip_error_fini(&zipError);
        zip_discard(zip);
        source_ = nullptr;
        zipFailure_ = QStringLiteral("Zip archive inconsistent");
    } else {
        zip_error_fini(&zipError);
        zip_ = zip;
    }
    if (!zip_)
        setError(error, zipFailure_);
    return zip_;
}

bool ArchiveSnapshot::commit(const QSet<QByteArray>& rawNamesWritten, QString* error) {
    return commit(rawNamesWritten, {}, error);
}

bool ArchiveSnapshot::commit(const QSet<QByteArray>& rawNamesWritten,
                             const ArchiveFileSource::BeforeCommit& lastFixUp, QString* error) {
    if (!zip(error))
        return false;
    source_->setBeforeCommit([rawNamesWritten, lastFixUp,
                              expected = namesToWrite(zip_)](QFile& written, QString* reason) {
        return clearUtf8NameFlags(written, rawNamesWritten, reason) &&
               (!lastFixUp || lastFixUp(written, reason)) &&
               checkWrittenArchive(written, expected, reason);
    });
    const bool written = zip_close(zip_) == 0;
    if (!written) {
        const QString& failure = source_->writeFailure();
        const QString reason =
            failure.isEmpty() ? QString::fromLocal8Bit(zip_strerror(zip_)) : failure;
        qCWarning(lcContent).noquote() << "Archive" << path_ << "not written:" << reason;
        setError(error, reason);
        zip_discard(zip_);
    }
    zip_ = nullptr;
    source_ = nullptr;
    zipFailure_ = QStringLiteral("The archive was written and is closed");
    return written;
}

} // namespace pelvano::content
