#include "entry_bounds.h"

#include "content/archive/entry_compression.h"
#include "content/archive/entry_reader.h"

namespace pelvano::tool {

namespace {

// What traditional encryption puts before an entry's data.
constexpr qint64 kEncryptionHeaderSize = 12;
// qCompress wraps the deflated data in a length and a zlib header and trailer.
constexpr qint64 kQCompressWrapping = 4 + 2 + 4;
// libzip's deflate may end a few bytes apart from this estimate, so an entry is refused one
// percent before the bound rather than stored just past it.
constexpr qint64 kMarginPercent = 1;

} // namespace

std::optional<QString> beyondReaderBounds(const QString& name, const QByteArray& data) {
    const qint64 size = data.size();
    if (size > qint64(content::kMaxEntrySize))
        return QStringLiteral("its %1 bytes are more than the %2 a reader takes")
            .arg(size)
            .arg(content::kMaxEntrySize);
    if (size <= qint64(content::kRatioFreeSize) ||
        content::compressionFor(name) == content::EntryCompression::Stored)
        return std::nullopt;
    const qint64 stored = qCompress(data, 9).size() - kQCompressWrapping + kEncryptionHeaderSize;
    const qint64 bound = stored * qint64(content::kMaxCompressionRatio);
    if (size * 100 <= bound * (100 - kMarginPercent))
        return std::nullopt;
    return QStringLiteral("its %1 bytes compress to about %2, beyond the %3:1 compression a "
                          "reader takes")
        .arg(size)
        .arg(stored)
        .arg(content::kMaxCompressionRatio);
}

} // namespace pelvano::tool
