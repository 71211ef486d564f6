/*
 * Opens an in-memory ZIP archive with libzip and hands out its entries as PartStreams that inflate
 * on demand and stop at a per-entry byte cap. XlsxPackage owns the archive and keeps its own
 * reference to the bytes the archive reads from. Each PartStream owns one open entry. part drains
 * a stream into memory and turns any failed read into nothing.
 */
#include "xlsx_package.h"

#include <zip.h>

namespace pelvano::maintenance {

PartStream::PartStream(QString name, zip_file* file, qint64 cap)
    : name_(std::move(name)), file_(file), cap_(cap), left_(cap), exceeded_(!file), failed_(!file) {
    open(QIODevice::ReadOnly);
}

PartStream::~PartStream() {
    if (file_)
        zip_fclose(file_);
}

// One byte past the cap is asked for, so that a part of exactly the cap is whole.
qint64 PartStream::readData(char* data, qint64 maxSize) {
    if (failed_)
        return -1;
    // With cap 10 and 10 bytes already read, left_ is 0 and one byte is asked for. Getting 0 back
    // is a clean end; getting 1 marks the part as too large.
    const zip_int64_t read = zip_fread(file_, data, zip_uint64_t(qMin(maxSize, left_ + 1)));
    exceeded_ = read > left_;
    failed_ = read < 0 || exceeded_;
    if (failed_)
        return -1;
    left_ -= read;
    return read;
}

XlsxPackage::XlsxPackage(QByteArray bytes, zip* archive)
    : bytes_(std::move(bytes)), archive_(archive) {}

XlsxPackage::~XlsxPackage() {
    // zip_discard closes the read-only archive without writing anything back.
    zip_discard(archive_);
}

std::unique_ptr<XlsxPackage> XlsxPackage::open(const QByteArray& bytes, QString* error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &zipError);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    if (!archive) {
        // After a successful open the archive owns the source; after a failed one, the source is
        // still ours to free.
        if (source)
            zip_source_free(source);
        if (error)
            *error = QString::fromLocal8Bit(zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    // The buffer source reads the bytes in place; the package keeps its own reference.
    return std::unique_ptr<XlsxPackage>(new XlsxPackage(bytes, archive));
}

std::unique_ptr<PartStream> XlsxPackage::stream(const QString& name, qint64 cap) const {
    const QByteArray rawName = name.toUtf8();
    zip_stat_t stat;
    if (zip_stat(archive_, rawName.constData(), 0, &stat) != 0)
        return nullptr;
    // An entry whose declared size is over the cap gets a stream that is already failed, not null.
    // Callers can then report it as too large rather than absent.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(cap))
        return std::make_unique<PartStream>(name, nullptr, cap);
    zip_file_t* file = zip_fopen(archive_, rawName.constData(), 0);
    return file ? std::make_unique<PartStream>(name, file, cap) : nullptr;
}

std::optional<QByteArray> XlsxPackage::part(const QString& name, qint64 cap) const {
    const auto part = stream(name, cap);
    if (!part)
        return std::nullopt;
    QByteArray data = part->readAll();
    // readAll stops at the first failed read, so a cut-short buffer must not be taken as the part.
    if (part->readFailed())
        return std::nullopt;
    return data;
}

} // namespace pelvano::maintenance
