#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QFile;

namespace pelvano::update {

// Signatures over a whole open file, read where it lies (mapped) rather than copied into
// memory: an archive is bounded, but may be far larger than a document.

// The file's signature by the secret key; nothing, with the system's reason in *error, when
// the file cannot be read.
std::optional<QByteArray> signFile(QFile& file, const QByteArray& secretKey, QString* error);
// Whether the signature is the public key's over the file's bytes; nothing, with the system's
// reason in *error, when the file cannot be read.
std::optional<bool> fileMatchesSignature(QFile& file, QByteArrayView signature,
                                         const QByteArray& publicKey, QString* error);

} // namespace pelvano::update
