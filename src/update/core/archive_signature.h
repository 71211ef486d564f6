#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace pelvano::update {

// Detached Ed25519 signatures (libsodium) over an archive's bytes. The server keeps the
// signature of NAME as NAME.sig, its 64 bytes as they are; the installation names the public
// key in pelvano.ini ([Update] PublicKey, base64), the content editors keep the secret key.
inline constexpr qsizetype kSignatureBytes = 64;
inline constexpr qsizetype kPublicKeyBytes = 32;
inline constexpr qsizetype kSecretKeyBytes = 64;
inline constexpr char kSignatureSuffix[] = ".sig";

struct SigningKeys {
    QByteArray publicKey;
    QByteArray secretKey;
};

SigningKeys makeSigningKeys();
// The public half of a secret key, and a signature made with it; empty for a secret key that
// is not kSecretKeyBytes long.
QByteArray publicKeyOf(const QByteArray& secretKey);
QByteArray signatureOf(QByteArrayView message, const QByteArray& secretKey);
bool signatureMatches(QByteArrayView signature, QByteArrayView message,
                      const QByteArray& publicKey);

// Base64 text of a key as the settings and key files hold it, and back: nothing when the text
// is not base64 of exactly `bytes` bytes.
QString keyText(const QByteArray& key);
std::optional<QByteArray> keyFromText(const QString& text, qsizetype bytes);

} // namespace pelvano::update
