/*
 * Serves libzip as a source callback. Reads come from an already opened QFile whose size and
 * modification time were taken at construction, and writes go to an AtomicFileWrite made for the
 * same path. libzip drives everything through dispatch, which handle routes by command; the write
 * commands work only between BEGIN_WRITE and COMMIT_WRITE or ROLLBACK_WRITE. Failures record a
 * libzip code in error_, which is returned on ZIP_SOURCE_ERROR, and write failures also keep a
 * readable reason in writeFailure_.
 */
#include "content/archive_file_source.h"

#include "content/error_reason.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace pelvano::content {

ArchiveFileSource::ArchiveFileSource(QString path, std::unique_ptr<QFile> file)
    : path_(std::move(path)), file_(std::move(file)) {
    zip_error_init(&error_);
    if (file_) {
        size_ = zip_uint64_t(file_->size());
        modified_ = time_t(QFileInfo(*file_).lastModified().toSecsSinceEpoch());
    }
}

ArchiveFileSource::~ArchiveFileSource() {
    zip_error_fini(&error_);
}

zip_source_t* ArchiveFileSource::create(const QString& path, std::unique_ptr<QFile> file,
                                        ArchiveFileSource** self, zip_error_t* error) {
    // libzip owns the object once the source exists and frees it through ZIP_SOURCE_FREE; if
    // creating the source fails, the object is deleted here and *self is left untouched.
    auto* source = new ArchiveFileSource(path, std::move(file));
    zip_source_t* zipSource = zip_source_function_create(&dispatch, source, error);
    if (!zipSource) {
        delete source;
        return nullptr;
    }
    *self = source;
    return zipSource;
}

zip_int64_t ArchiveFileSource::dispatch(void* self, void* data, zip_uint64_t length,
                                        zip_source_cmd_t command) {
    auto* source = static_cast<ArchiveFileSource*>(self);
    if (command != ZIP_SOURCE_FREE)
        return source->handle(data, length, command);
    delete source;
    return 0;
}

zip_int64_t ArchiveFileSource::handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Each open starts again from the file's beginning; with no file, the open fails as if the
        // file were missing.
        return file_ && file_->seek(0) ? 0 : fail(ZIP_ER_OPEN, ENOENT);
    case ZIP_SOURCE_READ:
        return read(data, length);
    case ZIP_SOURCE_CLOSE:
        // Closing keeps the file open, so a later open only has to seek back.
        return 0;
    case ZIP_SOURCE_STAT:
        return stat(data, length);
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&error_, data, length);
    case ZIP_SOURCE_SEEK:
        return file_ ? seek(*file_, size_, data, length) : fail(ZIP_ER_SEEK, EBADF);
    case ZIP_SOURCE_TELL:
        return file_ ? file_->pos() : fail(ZIP_ER_TELL, EBADF);
    case ZIP_SOURCE_BEGIN_WRITE:
        return beginWrite();
    case ZIP_SOURCE_WRITE:
        return write(data, length);
    case ZIP_SOURCE_SEEK_WRITE:
        return output_ ? seek(output_->device(), writtenSize_, data, length)
                       : fail(ZIP_ER_SEEK, EBADF);
    case ZIP_SOURCE_TELL_WRITE:
        return output_ ? output_->device().pos() : fail(ZIP_ER_TELL, EBADF);
    case ZIP_SOURCE_COMMIT_WRITE:
        return commitWrite();
    case ZIP_SOURCE_ROLLBACK_WRITE:
        output_.reset();
        return 0;
    case ZIP_SOURCE_REMOVE:
        return remove();
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_WRITABLE;
    default:
        // Any command not listed fails as unsupported, with no system error.
        return fail(ZIP_ER_OPNOTSUPP, 0);
    }
}

zip_int64_t ArchiveFileSource::stat(void* data, zip_uint64_t length) {
    // A missing file is how libzip learns to start a new, empty archive.
    if (!file_)
        return fail(ZIP_ER_READ, ENOENT);
    auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
    if (!st)
        return -1;
    zip_stat_init(st);
    st->size = size_;
    st->mtime = modified_;
    st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    return sizeof(zip_stat_t);
}

// The size is the caller's: asking the file costs a system call, and libzip seeks several
// times for every entry it copies or writes.
zip_int64_t ArchiveFileSource::seek(QFile& device, zip_uint64_t size, void* data,
                                    zip_uint64_t length) {
    // The offset and whence libzip passed are resolved against the current position and `size`;
    // bad arguments give a negative value with error_ already set.
    const zip_int64_t target =
        zip_source_seek_compute_offset(zip_uint64_t(device.pos()), size, data, length, &error_);
    if (target < 0)
        return -1;
    return device.seek(target) ? 0 : fail(ZIP_ER_SEEK, EINVAL);
}

zip_int64_t ArchiveFileSource::read(void* data, zip_uint64_t length) {
    if (!file_)
        return fail(ZIP_ER_READ, EBADF);
    // A count of zero at the end of the file tells libzip the data is over.
    const qint64 count = file_->read(static_cast<char*>(data), qint64(length));
    return count >= 0 ? count : fail(ZIP_ER_READ, EIO);
}

zip_int64_t ArchiveFileSource::write(const void* data, zip_uint64_t length) {
    if (!output_)
        return fail(ZIP_ER_WRITE, EBADF);
    QFile& device = output_->device();
    const qint64 count = device.write(static_cast<const char*>(data), qint64(length));
    // A short write counts as a failure, reported with errno from the failed write.
    if (count != qint64(length))
        return fail(ZIP_ER_WRITE, errno);
    // The size is the furthest byte ever written, not the current position: after 100 bytes and a
    // seek back to 10, writing 5 leaves it at 100, so seeks from the end still work.
    writtenSize_ = std::max(writtenSize_, zip_uint64_t(device.pos()));
    return count;
}

zip_int64_t ArchiveFileSource::beginWrite() {
    output_ = std::make_unique<AtomicFileWrite>(path_);
    writtenSize_ = 0;
    QString reason;
    if (output_->open(&reason))
        return 0;
    output_.reset();
    return failWrite(ZIP_ER_TMPOPEN, reason);
}

zip_int64_t ArchiveFileSource::commitWrite() {
    if (!output_)
        return fail(ZIP_ER_WRITE, EBADF);
    QString reason;
    // The check sees the complete new file; when it fails, the writer is dropped uncommitted and
    // libzip gets the reason.
    if (beforeCommit_ && !beforeCommit_(output_->device(), &reason)) {
        output_.reset();
        return failWrite(ZIP_ER_WRITE, reason);
    }
    const bool committed = output_->commit(&reason);
    output_.reset();
    return committed ? 0 : failWrite(ZIP_ER_RENAME, reason);
}

// libzip removes an archive whose last entry was deleted.
zip_int64_t ArchiveFileSource::remove() {
    // A file that is already gone counts as removed.
    if (::unlink(QFile::encodeName(path_).constData()) == 0 || errno == ENOENT)
        return 0;
    const int reason = errno;
    return failWrite(ZIP_ER_REMOVE,
                     QStringLiteral("%1 cannot be removed: %2")
                         .arg(QDir::toNativeSeparators(path_), systemErrorText(reason)));
}

zip_int64_t ArchiveFileSource::fail(int zipError, int systemError) {
    zip_error_set(&error_, zipError, systemError);
    return -1;
}

zip_int64_t ArchiveFileSource::failWrite(int zipError, QString reason) {
    writeFailure_ = std::move(reason);
    return fail(zipError, 0);
}

} // namespace pelvano::content
