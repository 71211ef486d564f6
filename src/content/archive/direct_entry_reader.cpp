/*
 * Reads entries straight from the archive's descriptor without libzip. Each entry's sizes are
 * checked against its directory record, and its stored bytes are read by offset after the local
 * header. The encrypted entries of a batch are then decrypted together, and each entry is checked,
 * inflated with libdeflate and verified against its CRC-32. A batch returns one result per place,
 * in order, with nothing for each entry that fails; one failure does not stop the others.
 */
#include "direct_entry_reader.h"

#include "read_fully.h"
#include "zip_crypto.h"
#include "zip_layout.h"

#include <QtEndian>

#include <libdeflate.h>

#include <algorithm>
#include <memory>

namespace pelvano::content {

namespace {

using namespace zip_layout;

struct DecompressorFree {
    void operator()(libdeflate_decompressor* decompressor) const {
        libdeflate_free_decompressor(decompressor);
    }
};

// One decompressor per thread, made on first use and freed when the thread ends, so concurrent
// readers never share one.
libdeflate_decompressor* threadDecompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(
        libdeflate_alloc_decompressor());
    return decompressor.get();
}

// What readEntry would refuse before inflating; and stored bytes that could not have come
// from the declared size (deflate adds a few bytes per 16 KiB at worst), so that a lying
// directory never makes this reader allocate more than the entry could need.
bool withinBounds(const EntryPlace& place, zip_uint64_t maxSize) {
    if (place.uncompressedSize > std::min(maxSize, kMaxEntrySize))
        return false;
    // The ratio limit applies only above kRatioFreeSize, so small entries may compress as far as
    // they like.
    if (place.uncompressedSize > kRatioFreeSize && place.compressedSize < kMaxEntrySize &&
        place.uncompressedSize > place.compressedSize * kMaxCompressionRatio)
        return false;
    // For example, a declared size of 1048576 lets at most 1048576 + 1024 + 1024 stored bytes,
    // plus the encryption header, through; a larger stored size is refused before its buffer is
    // allocated.
    return place.compressedSize <=
           place.uncompressedSize + place.uncompressedSize / 1024 + 1024 + kZipCryptoHeaderSize;
}

// The local header's own name and extra lengths place the data, since they need not match the
// central record's.
std::optional<qint64> dataOffset(int fd, const EntryPlace& place) {
    char header[kLocalHeaderSize];
    if (!readFullyAt(fd, header, kLocalHeaderSize, place.localHeaderOffset) ||
        qFromLittleEndian<quint32>(header) != kLocalSignature)
        return std::nullopt;
    return place.localHeaderOffset + kLocalHeaderSize +
           qFromLittleEndian<quint16>(header + kLocalNameSizeAt) +
           qFromLittleEndian<quint16>(header + kLocalExtraSizeAt);
}

// An entry's stored bytes, read and still encrypted.
struct StoredEntry {
    const EntryPlace* place = nullptr;
    QByteArray stored;
    bool encrypted = false;
};

std::optional<StoredEntry> readStored(int fd, const EntryPlace& place,
                                      const ArchivePassword& password, zip_uint64_t maxSize) {
    const bool encrypted = place.flags & kEncryptedFlag;
    // Each of these refuses the entry before any byte is read or allocated.
    if (fd < 0 || (place.method != kStoredMethod && place.method != kDeflatedMethod) ||
        (place.flags & kStrongEncryptionFlag) || (encrypted && password.isEmpty()) ||
        !withinBounds(place, maxSize))
        return std::nullopt;
    const auto offset = dataOffset(fd, place);
    if (!offset)
        return std::nullopt;
    // The buffer is as large as the stored size, which withinBounds has tied to the declared size.
    StoredEntry entry{&place, QByteArray(qsizetype(place.compressedSize), Qt::Uninitialized),
                      encrypted};
    // An encrypted entry shorter than its encryption header cannot hold one and is refused.
    if (!readFullyAt(fd, entry.stored.data(), entry.stored.size(), *offset) ||
        (encrypted && std::size_t(entry.stored.size()) < kZipCryptoHeaderSize))
        return std::nullopt;
    return entry;
}

// The data of an entry whose stored bytes are decrypted: the check byte, inflating and the
// CRC-32.
std::optional<QByteArray> finish(StoredEntry entry) {
    const EntryPlace& place = *entry.place;
    const char* data = entry.stored.constData();
    std::size_t dataSize = std::size_t(entry.stored.size());
    if (entry.encrypted) {
        // Encryptors check the password against the CRC's high byte, or against the time's
        // when the sizes follow the data.
        const auto check = quint8(entry.stored.at(kZipCryptoHeaderSize - 1));
        // A wrong password usually fails here; one that passes this one-byte check can still fail
        // in inflating or at the CRC below.
        if (check != quint8(place.crc >> 24) && check != quint8(place.modTime >> 8))
            return std::nullopt;
        data += kZipCryptoHeaderSize;
        dataSize -= kZipCryptoHeaderSize;
    }
    QByteArray bytes;
    if (place.method == kStoredMethod) {
        if (dataSize != place.uncompressedSize)
            return std::nullopt;
        // Unencrypted stored data is handed over without a copy; encrypted data is copied from
        // past its header.
        bytes = entry.encrypted ? QByteArray(data, qsizetype(dataSize)) : std::move(entry.stored);
    } else {
        // The output buffer is exactly the declared size, so libdeflate fails rather than write
        // more, and the produced-count check refuses shorter data.
        bytes = QByteArray(qsizetype(place.uncompressedSize), Qt::Uninitialized);
        std::size_t produced = 0;
        if (libdeflate_deflate_decompress(threadDecompressor(), data, dataSize, bytes.data(),
                                          std::size_t(bytes.size()),
                                          &produced) != LIBDEFLATE_SUCCESS ||
            produced != place.uncompressedSize)
            return std::nullopt;
    }
    // Covers stored and inflated data alike.
    if (libdeflate_crc32(0, bytes.constData(), std::size_t(bytes.size())) != place.crc)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> readEntryDirect(int fd, const EntryPlace& place,
                                          const ArchivePassword& password, zip_uint64_t maxSize) {
    // A one-place batch, so a single read takes the same path as readEntriesDirect.
    return std::move(readEntriesDirect(fd, {&place, 1}, password, maxSize).front());
}

std::vector<std::optional<QByteArray>> readEntriesDirect(int fd, std::span<const EntryPlace> places,
                                                         const ArchivePassword& password,
                                                         zip_uint64_t maxSize) {
    std::vector<std::optional<StoredEntry>> stored;
    // Reserved so the vector never reallocates while pointers into its buffers are being
    // collected.
    stored.reserve(places.size());
    std::vector<char*> encrypted;
    std::vector<std::size_t> sizes;
    for (const EntryPlace& place : places) {
        stored.push_back(readStored(fd, place, password, maxSize));
        if (stored.back() && stored.back()->encrypted) {
            encrypted.push_back(stored.back()->stored.data());
            sizes.push_back(std::size_t(stored.back()->stored.size()));
        }
    }
    // Decrypts every collected buffer in one call with the same password; refused and unencrypted
    // entries were never added.
    decryptTogether(password.bytes(), encrypted, sizes);
    std::vector<std::optional<QByteArray>> entries;
    entries.reserve(places.size());
    for (auto& entry : stored)
        entries.push_back(entry ? finish(std::move(*entry)) : std::nullopt);
    return entries;
}

} // namespace pelvano::content
