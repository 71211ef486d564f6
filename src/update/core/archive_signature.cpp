/*
 * Wraps libsodium's Ed25519 calls to make key pairs, derive a public key, sign, verify, and turn
 * keys into base64 text and back. Each libsodium entry point first calls startSodium, so the
 * library is initialised before its first use. Lengths are checked before any pointer reaches
 * libsodium, which reads buffers of fixed size.
 */
#include "archive_signature.h"

#include <sodium.h>

#include <cstdlib>

namespace pelvano::update {

namespace {

// These tie the header's constants to libsodium's sizes, so any mismatch stops the build instead
// of letting a buffer of the wrong length reach a call that assumes its size.
static_assert(kSignatureBytes == crypto_sign_BYTES);
static_assert(kPublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(kSecretKeyBytes == crypto_sign_SECRETKEYBYTES);

const unsigned char* bytesOf(QByteArrayView view) {
    return reinterpret_cast<const unsigned char*>(view.data());
}

unsigned char* bytesOf(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// libsodium fails to start only when the system has no source of randomness; nothing here
// can be trusted then.
void startSodium() {
    // A function-local static, so sodium_init runs once however many calls and threads arrive; a
    // negative result aborts the process on every later call too.
    static const bool started = sodium_init() >= 0;
    if (!started)
        std::abort();
}

} // namespace

SigningKeys makeSigningKeys() {
    startSodium();
    SigningKeys keys{QByteArray(kPublicKeyBytes, '\0'), QByteArray(kSecretKeyBytes, '\0')};
    crypto_sign_keypair(bytesOf(keys.publicKey), bytesOf(keys.secretKey));
    return keys;
}

QByteArray publicKeyOf(const QByteArray& secretKey) {
    startSodium();
    // crypto_sign_ed25519_sk_to_pk reads exactly kSecretKeyBytes from the pointer, so a shorter
    // array must never get that far.
    if (secretKey.size() != kSecretKeyBytes)
        return {};
    QByteArray publicKey(kPublicKeyBytes, '\0');
    crypto_sign_ed25519_sk_to_pk(bytesOf(publicKey), bytesOf(secretKey));
    return publicKey;
}

QByteArray signatureOf(QByteArrayView message, const QByteArray& secretKey) {
    startSodium();
    if (secretKey.size() != kSecretKeyBytes)
        return {};
    QByteArray signature(kSignatureBytes, '\0');
    crypto_sign_detached(bytesOf(signature), nullptr, bytesOf(message),
                         static_cast<unsigned long long>(message.size()), bytesOf(secretKey));
    return signature;
}

bool signatureMatches(QByteArrayView signature, QByteArrayView message,
                      const QByteArray& publicKey) {
    startSodium();
    // The && short-circuits, so libsodium only sees buffers of the sizes it reads, and a signature
    // or key of the wrong size simply does not match; a zero return means the signature verifies.
    return signature.size() == kSignatureBytes && publicKey.size() == kPublicKeyBytes &&
           crypto_sign_verify_detached(bytesOf(signature), bytesOf(message),
                                       static_cast<unsigned long long>(message.size()),
                                       bytesOf(publicKey)) == 0;
}

QString keyText(const QByteArray& key) {
    return QString::fromLatin1(key.toBase64());
}

std::optional<QByteArray> keyFromText(const QString& text, qsizetype bytes) {
    // Surrounding whitespace is trimmed first, so a value with a trailing newline still decodes;
    // any other stray character makes the whole decoding fail instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // Decoding failures and wrong lengths both give nothing: 44 base64 characters decode to 32
    // bytes and pass as a public key, but the same text asked for as a 64-byte secret key does
    // not.
    if (!decoded || decoded.decoded.size() != bytes)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace pelvano::update
