#include "zip_crypto.h"

#include <array>

namespace pelvano::content {

namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

inline std::uint32_t crcStep(std::uint32_t crc, std::uint8_t byte) {
    return kCrcTable[(crc ^ byte) & 0xff] ^ (crc >> 8);
}

// One step of the keys with a plain byte.
inline void stir(std::uint32_t& k0, std::uint32_t& k1, std::uint32_t& k2, std::uint8_t plain) {
    k0 = crcStep(k0, plain);
    k1 = (k1 + (k0 & 0xff)) * 134775813u + 1;
    k2 = crcStep(k2, std::uint8_t(k1 >> 24));
}

inline std::uint8_t keyStreamByte(std::uint32_t k2) {
    const std::uint32_t temp = (k2 | 2) & 0xffff;
    return std::uint8_t((temp * (temp ^ 1)) >> 8);
}

} // namespace

ZipCipher::ZipCipher(QByteArrayView password) {
    for (const char byte : password)
        stir(keys_[0], keys_[1], keys_[2], std::uint8_t(byte));
}

// The keys live in locals while the bytes are written: writes through a char pointer could
// alias the members, which would keep them out of registers.
void ZipCipher::decrypt(char* bytes, std::size_t size) {
    std::uint32_t k0 = keys_[0];
    std::uint32_t k1 = keys_[1];
    std::uint32_t k2 = keys_[2];
    for (std::size_t i = 0; i < size; ++i) {
        const auto plain = std::uint8_t(std::uint8_t(bytes[i]) ^ keyStreamByte(k2));
        bytes[i] = char(plain);
        stir(k0, k1, k2, plain);
    }
    keys_[0] = k0;
    keys_[1] = k1;
    keys_[2] = k2;
}

void ZipCipher::encrypt(char* bytes, std::size_t size) {
    std::uint32_t k0 = keys_[0];
    std::uint32_t k1 = keys_[1];
    std::uint32_t k2 = keys_[2];
    for (std::size_t i = 0; i < size; ++i) {
        const auto plain = std::uint8_t(bytes[i]);
        bytes[i] = char(plain ^ keyStreamByte(k2));
        stir(k0, k1, k2, plain);
    }
    keys_[0] = k0;
    keys_[1] = k1;
    keys_[2] = k2;
}

} // namespace pelvano::content
