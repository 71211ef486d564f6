#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace pelvano::content {

// The traditional PKWARE encryption ("ZipCrypto") of an entry: three keys stirred by each
// plain byte through the CRC-32 table, one table lookup per key and byte. One object encrypts
// or decrypts one entry, header first.
class ZipCipher {
public:
    explicit ZipCipher(QByteArrayView password);

    // In place, going on from where the last call stopped.
    void decrypt(char* bytes, std::size_t size);
    void encrypt(char* bytes, std::size_t size);

private:
    std::uint32_t keys_[3] = {0x12345678, 0x23456789, 0x34567890};
};

// The twelve bytes before the data: the last one is the check byte.
inline constexpr std::size_t kZipCryptoHeaderSize = 12;

} // namespace pelvano::content
