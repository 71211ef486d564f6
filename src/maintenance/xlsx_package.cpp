#include "maintenance/xlsx_package.h"

#include <zip.h>

namespace pelvano::maintenance {

namespace {

// A list of 99,999 rows takes a few tens of megabytes of XML; far more is no list.
constexpr zip_uint64_t kMaxPartSize = 512u << 20;

} // namespace

XlsxPackage::XlsxPackage(QByteArray bytes, zip* archive)
    : bytes_(std::move(bytes)), archive_(archive) {}

XlsxPackage::~XlsxPackage() {
    zip_discard(archive_);
}

std::unique_ptr<XlsxPackage> XlsxPackage::open(const QByteArray& bytes, QString* error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &zipError);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    if (!archive) {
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

std::optional<QByteArray> XlsxPackage::part(const QString& name) const {
    const QByteArray rawName = name.toUtf8();
    zip_stat_t stat;
    if (zip_stat(archive_, rawName.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > kMaxPartSize)
        return std::nullopt;
    zip_file_t* file = zip_fopen(archive_, rawName.constData(), 0);
    if (!file)
        return std::nullopt;
    QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, data.data(), stat.size);
    zip_fclose(file);
    if (read != zip_int64_t(stat.size))
        return std::nullopt;
    return data;
}

} // namespace pelvano::maintenance
