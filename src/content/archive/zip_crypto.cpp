/*
 * Implements the ZipCrypto key schedule. Three 32-bit keys start at fixed values and are stirred
 * by each password byte, then by each plain byte. Each cipher byte is the plain byte XOR a
 * key-stream byte taken from the third key. Both directions stir with the plain byte, so
 * encryption stirs with its input and decryption with its output. ZipEncryptor keeps its keys
 * between calls, while decryptTogether derives the password keys once and interleaves up to four
 * entries.
 */
#include "zip_crypto.h"

#include <algorithm>
#include <array>

namespace pelvano::content {

namespace {

// Builds the CRC-32 table at compile time, by eight shift-and-XOR steps per byte value.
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

struct Keys {
    std::uint32_t k0 = 0x12345678;
    std::uint32_t k1 = 0x23456789;
    std::uint32_t k2 = 0x34567890;
};

// `count` bytes of each of N entries, going on from their keys.
template <std::size_t N>
void decryptLanes(Keys* keys, char* const* entries, std::size_t from, std::size_t count) {
    // Keys are copied to locals and written back at the end, so the next call for the same lanes
    // goes on from where this one stopped.
    std::uint32_t k0[N], k1[N], k2[N];
    for (std::size_t lane = 0; lane < N; ++lane) {
        k0[lane] = keys[lane].k0;
        k1[lane] = keys[lane].k1;
        k2[lane] = keys[lane].k2;
    }
    for (std::size_t i = from; i < from + count; ++i) {
        for (std::size_t lane = 0; lane < N; ++lane) {
            char& byte = entries[lane][i];
            const auto plain = std::uint8_t(std::uint8_t(byte) ^ keyStreamByte(k2[lane]));
            byte = char(plain);
            stir(k0[lane], k1[lane], k2[lane], plain);
        }
    }
    for (std::size_t lane = 0; lane < N; ++lane)
        keys[lane] = {k0[lane], k1[lane], k2[lane]};
}

} // namespace

void decryptTogether(QByteArrayView password, std::span<char* const> entries,
                     std::span<const std::size_t> sizes) {
    Keys start;
    for (const char byte : password)
        stir(start.k0, start.k1, start.k2, std::uint8_t(byte));
    for (std::size_t first = 0; first < entries.size(); first += kDecryptLanes) {
        // The lanes still going, sorted so that the shortest ends first.
        std::size_t lanes = std::min(kDecryptLanes, entries.size() - first);
        std::array<std::size_t, kDecryptLanes> order{};
        for (std::size_t lane = 0; lane < lanes; ++lane)
            order[lane] = first + lane;
        // Sorted longest first, the shortest entry sits in the last lane. Dropping lanes only from
        // the end keeps each remaining lane's keys and bytes at the same index.
        std::sort(order.begin(), order.begin() + lanes,
                  [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
        std::array<Keys, kDecryptLanes> keys;
        keys.fill(start);
        std::array<char*, kDecryptLanes> bytes{};
        for (std::size_t lane = 0; lane < lanes; ++lane)
            bytes[lane] = entries[order[lane]];
        std::size_t done = 0;
        while (lanes > 0) {
            // Every lane runs to the end of the shortest one left. Sizes 10, 30, 20, 30 sort to
            // 30, 30, 20, 10: four lanes do bytes 0–9, three do 10–19, and two do 20–29.
            const std::size_t until = sizes[order[lanes - 1]];
            switch (lanes) {
            case 4:
                decryptLanes<4>(keys.data(), bytes.data(), done, until - done);
                break;
            case 3:
                decryptLanes<3>(keys.data(), bytes.data(), done, until - done);
                break;
            case 2:
                decryptLanes<2>(keys.data(), bytes.data(), done, until - done);
                break;
            default:
                decryptLanes<1>(keys.data(), bytes.data(), done, until - done);
                break;
            }
            done = until;
            // All lanes ending at the same size drop together; entries of size zero drop after a
            // pass over no bytes.
            while (lanes > 0 && sizes[order[lanes - 1]] == done)
                --lanes;
        }
    }
}

ZipEncryptor::ZipEncryptor(QByteArrayView password) {
    for (const char byte : password)
        stir(keys_[0], keys_[1], keys_[2], std::uint8_t(byte));
}

// The keys live in locals while the bytes are written: writes through a char pointer could
// alias the members, which would keep them out of registers.
void ZipEncryptor::encrypt(char* bytes, std::size_t size) {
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
