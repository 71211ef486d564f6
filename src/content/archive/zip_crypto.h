#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <span>

namespace pelvano::content {

// The traditional PKWARE encryption ("ZipCrypto") of an entry: three keys stirred by each
// plain byte through the CRC-32 table, one table lookup per key and byte. One object encrypts
// one entry, header first.
class ZipEncryptor {
public:
    explicit ZipEncryptor(QByteArrayView password);

    // In place, going on from where the last call stopped.
    void encrypt(char* bytes, std::size_t size);

private:
    std::uint32_t keys_[3] = {0x12345678, 0x23456789, 0x34567890};
};

// Decrypts several entries from their start (the header first), a byte of each in turn, at
// most kDecryptLanes at a time: each entry's keys are one chain of dependent table look-ups,
// and chains side by side keep one core busy about twice as well as one after another.
inline constexpr std::size_t kDecryptLanes = 4;
void decryptTogether(QByteArrayView password, std::span<char* const> entries,
                     std::span<const std::size_t> sizes);

// The twelve bytes before the data: the last one is the check byte.
inline constexpr std::size_t kZipCryptoHeaderSize = 12;

} // namespace pelvano::content
