#pragma once

#include "atomic_file_write.h"
#include "write_buffer.h"

#include <QFile>
#include <QString>

#include <zip.h>

#include <functional>
#include <memory>

namespace pelvano::content {

// The libzip source of one archive file. Reads come from a file opened once, so a
// directory read and the extractions after it see the same file even when another
// writer replaces it meanwhile; writes go to an AtomicFileWrite, and a check may fix up
// the written archive before it replaces the old one. Failures reach libzip as its error
// codes, as its source protocol wants; the words of a failed write are kept for writeFailure.
class ArchiveFileSource {
public:
    using BeforeCommit = std::function<bool(QFile& written, QString* error)>;

    // file is open for reading, or null when the archive does not exist yet. The
    // returned source owns this object; `self` stays valid until libzip frees the source.
    static zip_source_t* create(const QString& path, std::unique_ptr<QFile> file,
                                ArchiveFileSource** self, zip_error_t* error);
    ArchiveFileSource(const ArchiveFileSource&) = delete;
    ArchiveFileSource& operator=(const ArchiveFileSource&) = delete;

    void setBeforeCommit(BeforeCommit check) { beforeCommit_ = std::move(check); }
    // Why the last write failed, in more words than libzip's error code holds; empty when no
    // write failed.
    const QString& writeFailure() const { return writeFailure_; }

private:
    ArchiveFileSource(QString path, std::unique_ptr<QFile> file);
    ~ArchiveFileSource();

    static zip_int64_t dispatch(void* self, void* data, zip_uint64_t length,
                                zip_source_cmd_t command);
    zip_int64_t handle(void* data, zip_uint64_t length, zip_source_cmd_t command);
    zip_int64_t stat(void* data, zip_uint64_t length);
    zip_int64_t seek(QFile& device, zip_uint64_t size, void* data, zip_uint64_t length);
    zip_int64_t seekOutput(void* data, zip_uint64_t length);
    zip_int64_t read(void* data, zip_uint64_t length);
    zip_int64_t write(const void* data, zip_uint64_t length);
    zip_int64_t beginWrite();
    void endWrite();
    zip_int64_t commitWrite();
    zip_int64_t remove();
    zip_int64_t fail(int zipError, int systemError);
    zip_int64_t failOutput(int zipError);
    zip_int64_t failWrite(int zipError, QString reason);

    QString path_;
    std::unique_ptr<QFile> file_;
    // Taken once: libzip asks for them on every entry it opens.
    zip_uint64_t size_ = 0;
    time_t modified_ = 0;
    std::unique_ptr<AtomicFileWrite> output_;
    std::unique_ptr<WriteBuffer> buffer_; // over output_'s device, gone before it
    zip_uint64_t writtenSize_ = 0;        // the end of what has been written to output_
    BeforeCommit beforeCommit_;
    zip_error_t error_{};
    QString writeFailure_;
};

} // namespace pelvano::content
