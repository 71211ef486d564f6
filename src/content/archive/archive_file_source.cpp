/*
 * Serves libzip as a custom zip source over a QFile, for reading the archive and for writing a
 * replacement. create passes dispatch and a new object to zip_source_function_create; dispatch
 * forwards each command to handle and deletes the object on ZIP_SOURCE_FREE, so libzip owns the
 * object once create succeeds. Reads and seeks work on the QFile, using a size and time cached at
 * construction. Writes go through a WriteBuffer over an AtomicFileWrite that lives from
 * BEGIN_WRITE until commit or rollback. Failures are recorded in error_ for libzip, and write
 * failures also keep a readable reason in writeFailure_.
 */
#include "archive_file_source.h"

#include "content/error_reason.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace pelvano::content {

ArchiveFileSource::ArchiveFileSource(QString path, std::unique_ptr<QFile> file)
    : path_(std::move(path)), file_(std::move(file)) {
    // error_ is initialised before any command can set it, and the destructor releases it.
    zip_error_init(&error_);
    if (file_) {
        // Size and time are read once here; stat and seek use these cached values later.
        size_ = zip_uint64_t(file_->size());
        modified_ = time_t(QFileInfo(*file_).lastModified().toSecsSinceEpoch());
    }
}

ArchiveFileSource::~ArchiveFileSource() {
    zip_error_fini(&error_);
}

zip_source_t* ArchiveFileSource::create(const QString& path, std::unique_ptr<QFile> file,
                                        ArchiveFileSource** self, zip_error_t* error) {
    auto* source = new ArchiveFileSource(path, std::move(file));
    zip_source_t* zipSource = zip_source_function_create(&dispatch, source, error);
    // If libzip refuses the callback, nothing else holds the object, so it is deleted here and
    // self is left unwritten.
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
    // FREE is the last command libzip sends, so the object must not be used after it.
    delete source;
    return 0;
}

zip_int64_t ArchiveFileSource::handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Open rewinds the file so each libzip pass reads from the start; with no file it fails as
        // ENOENT.
        return file_ && file_->seek(0) ? 0 : fail(ZIP_ER_OPEN, ENOENT);
    case ZIP_SOURCE_READ:
        return read(data, length);
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT:
        return stat(data, length);
    case ZIP_SOURCE_ERROR:
        // Copies error_ out to libzip, which asks for it after any command returned -1.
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
        return output_ ? seekOutput(data, length) : fail(ZIP_ER_SEEK, EBADF);
    case ZIP_SOURCE_TELL_WRITE:
        return output_ ? buffer_->pos() : fail(ZIP_ER_TELL, EBADF);
    case ZIP_SOURCE_COMMIT_WRITE:
        return commitWrite();
    case ZIP_SOURCE_ROLLBACK_WRITE:
        endWrite();
        return 0;
    case ZIP_SOURCE_REMOVE:
        return remove();
    case ZIP_SOURCE_SUPPORTS:
        // Declaring the writable command set lets libzip send begin-write, commit, rollback and
        // remove.
        return ZIP_SOURCE_SUPPORTS_WRITABLE;
    default:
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
    // Only size and mtime are marked valid in the stat.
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
    // Turns the whence and offset that libzip passed into an absolute position. For example,
    // SEEK_END with offset -22 on a 1000-byte file gives 978; a target outside 0 to size fails
    // with its error already in error_.
    const zip_int64_t target =
        zip_source_seek_compute_offset(zip_uint64_t(device.pos()), size, data, length, &error_);
    if (target < 0)
        return -1;
    return device.seek(target) ? 0 : fail(ZIP_ER_SEEK, EINVAL);
}

// A seek writes out what is gathered first, so a full disk often shows here.
zip_int64_t ArchiveFileSource::seekOutput(void* data, zip_uint64_t length) {
    // Measured against writtenSize_, the furthest byte written so far, so SEEK_END lands after the
    // last byte written even after seeking back.
    const zip_int64_t target = zip_source_seek_compute_offset(zip_uint64_t(buffer_->pos()),
                                                              writtenSize_, data, length, &error_);
    if (target < 0)
        return -1;
    return buffer_->seek(target) ? 0 : failOutput(ZIP_ER_SEEK);
}

zip_int64_t ArchiveFileSource::read(void* data, zip_uint64_t length) {
    if (!file_)
        return fail(ZIP_ER_READ, EBADF);
    // A short count is passed through unchanged; only a negative count from QFile is a failure.
    const qint64 count = file_->read(static_cast<char*>(data), qint64(length));
    return count >= 0 ? count : fail(ZIP_ER_READ, EIO);
}

zip_int64_t ArchiveFileSource::write(const void* data, zip_uint64_t length) {
    if (!output_)
        return fail(ZIP_ER_WRITE, EBADF);
    if (!buffer_->write(static_cast<const char*>(data), qint64(length)))
        return failOutput(ZIP_ER_WRITE);
    // writtenSize_ only grows: seeking back to 10 in a 100-byte output and writing 4 bytes
    // overwrites them and leaves it at 100.
    writtenSize_ = std::max(writtenSize_, zip_uint64_t(buffer_->pos()));
    return zip_int64_t(length);
}

zip_int64_t ArchiveFileSource::beginWrite() {
    // A new atomic write replaces any earlier one, and the end position restarts at zero.
    output_ = std::make_unique<AtomicFileWrite>(path_);
    writtenSize_ = 0;
    QString reason;
    if (output_->open(&reason)) {
        buffer_ = std::make_unique<WriteBuffer>(output_->device());
        return 0;
    }
    // With no output the buffer is never made, so the write, seek-write and tell-write commands
    // all see output_ empty and fail with EBADF.
    output_.reset();
    return failWrite(ZIP_ER_TMPOPEN, reason);
}

void ArchiveFileSource::endWrite() {
    // The buffer goes first because it writes to the output's device.
    buffer_.reset();
    output_.reset();
}

zip_int64_t ArchiveFileSource::commitWrite() {
    if (!output_)
        return fail(ZIP_ER_WRITE, EBADF);
    // Buffered bytes must reach the device before the check and the commit; if flushing fails, the
    // output is released.
    if (!buffer_->flush()) {
        const zip_int64_t failed = failOutput(ZIP_ER_WRITE);
        endWrite();
        return failed;
    }
    QString reason;
    // beforeCommit_, when set, may inspect the finished device and refuse with a reason, which
    // abandons the replacement.
    if (beforeCommit_ && !beforeCommit_(output_->device(), &reason)) {
        endWrite();
        return failWrite(ZIP_ER_WRITE, reason);
    }
    // endWrite runs whatever commit returned, so no output outlives the commit attempt.
    const bool committed = output_->commit(&reason);
    endWrite();
    return committed ? 0 : failWrite(ZIP_ER_RENAME, reason);
}

// libzip removes an archive whose last entry was deleted. Through a symbolic link it is the
// link's target that goes, as it is the target that writes replace.
zip_int64_t ArchiveFileSource::remove() {
    // replacementTarget gives the file that writes go to, so remove deletes the same file a commit
    // would replace.
    const QString target = replacementTarget(path_);
    QString refusal;
    if (!checkReplaceable(target, &refusal))
        return failWrite(ZIP_ER_REMOVE, refusal);
    // A file that is already missing counts as removed.
    if (::unlink(QFile::encodeName(target).constData()) == 0 || errno == ENOENT)
        return 0;
    // errno is saved before later calls can change it.
    const int reason = errno;
    return failWrite(ZIP_ER_REMOVE,
                     QStringLiteral("%1 cannot be removed: %2")
                         .arg(QDir::toNativeSeparators(target), systemErrorText(reason)));
}

zip_int64_t ArchiveFileSource::fail(int zipError, int systemError) {
    // Each failure returns -1 after storing codes that libzip fetches with ZIP_SOURCE_ERROR.
    zip_error_set(&error_, zipError, systemError);
    return -1;
}

// The device keeps the system's words for its failure (see WriteBuffer); libzip's text for the
// code alone would say no more than "Seek error" or "Write error".
zip_int64_t ArchiveFileSource::failOutput(int zipError) {
    return failWrite(zipError,
                     QStringLiteral("%1 cannot be written: %2")
                         .arg(QDir::toNativeSeparators(path_), output_->device().errorString()));
}

zip_int64_t ArchiveFileSource::failWrite(int zipError, QString reason) {
    writeFailure_ = std::move(reason);
    // No system error code goes with the libzip code here; the readable text is kept in
    // writeFailure_.
    return fail(zipError, 0);
}

} // namespace pelvano::content
