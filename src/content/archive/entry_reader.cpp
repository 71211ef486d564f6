#include "entry_reader.h"

#include "content/error_reason.h"

#include <algorithm>
#include <memory>

namespace pelvano::content {

namespace {

constexpr qint64 kChunk = 256 * 1024;
// What a declared size may reserve up front; beyond it the buffer grows with the data.
constexpr qint64 kTrustedReserve = 16 * 1024 * 1024;

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, ZipFileCloser>;

std::nullopt_t failure(QString* error, const QString& reason) {
    setError(error, reason);
    return std::nullopt;
}

std::nullopt_t zipFailure(QString* error, zip_error_t* zipError) {
    return failure(error, QString::fromLocal8Bit(zip_error_strerror(zipError)));
}

// Sizes are at most kMaxEntrySize here; the stored size is compared only below it, where the
// product cannot overflow.
bool exceedsCompressionRatio(const zip_stat_t& stat) {
    if (stat.size <= kRatioFreeSize)
        return false;
    if (!(stat.valid & ZIP_STAT_COMP_SIZE))
        return true;
    return stat.comp_size < kMaxEntrySize && stat.size > stat.comp_size * kMaxCompressionRatio;
}

} // namespace

std::optional<QByteArray> readEntry(zip_t* zip, zip_uint64_t index, const ArchivePassword& password,
                                    QString* error, zip_uint64_t maxSize) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return zipFailure(error, zip_get_error(zip));
    if (stat.size > std::min(maxSize, kMaxEntrySize))
        return failure(
            error, QStringLiteral("The entry declares %1 bytes, more than the %2 a reader takes")
                       .arg(stat.size)
                       .arg(std::min(maxSize, kMaxEntrySize)));
    if (exceedsCompressionRatio(stat))
        return failure(error, QStringLiteral("The entry declares %1 bytes from %2 stored, beyond "
                                             "the %3:1 compression an entry may have")
                                  .arg(stat.size)
                                  .arg(stat.comp_size)
                                  .arg(kMaxCompressionRatio));
    // libzip leaks the archive's source when asked to open an entry it cannot decrypt or
    // inflate, so such an entry is refused before it is opened.
    if (((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
         !zip_encryption_method_supported(stat.encryption_method, 0)) ||
        ((stat.valid & ZIP_STAT_COMP_METHOD) &&
         !zip_compression_method_supported(stat.comp_method, 0)))
        return failure(error, QStringLiteral("The entry's encryption or compression is not "
                                             "supported"));
    const qint64 declared = qint64(stat.size);
    const char* secret = password.isEmpty() ? nullptr : password.bytes().constData();
    const ZipFile file(zip_fopen_index_encrypted(zip, index, 0, secret));
    if (!file)
        return zipFailure(error, zip_get_error(zip));
    QByteArray bytes;
    bytes.reserve(qMin(declared + 1, kTrustedReserve));
    qint64 total = 0;
    // Asking for one byte beyond the declared size finds an entry that runs longer, and
    // the read that returns nothing is where libzip checks the CRC.
    for (;;) {
        const qint64 wanted = qMin(kChunk, declared + 1 - total);
        bytes.resize(total + wanted);
        const zip_int64_t got = zip_fread(file.get(), bytes.data() + total, zip_uint64_t(wanted));
        if (got < 0)
            return zipFailure(error, zip_file_get_error(file.get()));
        if (got == 0)
            break;
        total += got;
        if (total > declared)
            return failure(error, QStringLiteral("The entry runs past its declared size"));
    }
    if (total != declared)
        return failure(error, QStringLiteral("The entry stops short of its declared size"));
    bytes.resize(total);
    return bytes;
}

} // namespace pelvano::content
