/*
 * Signs and verifies whole files by mapping them into memory and passing the mapped bytes to the
 * signature functions. withFileBytes keeps the mapping only while `use` runs, then unmaps it. An
 * empty file is refused, because there are no bytes to map.
 */
#include "file_signature.h"

#include "archive_signature.h"

#include <QFile>

namespace pelvano::update {

namespace {

// Runs `use` on the file's bytes; nothing when they cannot be mapped.
template <typename Use>
auto withFileBytes(QFile& file, QString* error, Use use) -> std::optional<decltype(use({}))> {
    const qint64 size = file.size();
    uchar* bytes = size > 0 ? file.map(0, size) : nullptr;
    if (!bytes) {
        // `error` may be null. For an empty file the reason is fixed text; otherwise it is QFile's
        // reason for the failed mapping.
        if (error)
            *error = size > 0 ? file.errorString() : QStringLiteral("the file is empty");
        return std::nullopt;
    }
    auto result = use(QByteArrayView(bytes, size));
    file.unmap(bytes);
    return result;
}

} // namespace

std::optional<QByteArray> signFile(QFile& file, const QByteArray& secretKey, QString* error) {
    return withFileBytes(file, error,
                         [&](QByteArrayView bytes) { return signatureOf(bytes, secretKey); });
}

std::optional<bool> fileMatchesSignature(QFile& file, QByteArrayView signature,
                                         const QByteArray& publicKey, QString* error) {
    return withFileBytes(file, error, [&](QByteArrayView bytes) {
        return signatureMatches(signature, bytes, publicKey);
    });
}

} // namespace pelvano::update
