/*
 * Builds one encrypted ZIP entry by hand. The CRC is taken over the plain data, which is then
 * deflated with a per-thread libdeflate compressor unless its suffix says stored. The result is
 * prefixed with the traditional encryption header and encrypted in one pass. A local header and a
 * central record are then built around it; their common middle fields come from one putFields call
 * each. The record keeps a zero local-header offset until recordAt fills in where the writer
 * placed the local bytes.
 */
#include "encoded_entry.h"

#include "content/codepage/codepage.h"
#include "entry_compression.h"
#include "entry_writer.h"
#include "zip_crypto.h"
#include "zip_layout.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <libdeflate.h>

#include <array>
#include <memory>

namespace pelvano::content {

namespace {

using namespace zip_layout;

// libdeflate at this level packs documents tighter than zlib's best and several times faster.
constexpr int kDeflateLevel = 6;
// Version 2.0, the one the ZIP format requires for deflate and traditional encryption.
constexpr quint16 kVersionNeeded = 20;
// Unix host, so that the mode in the external attributes counts.
constexpr quint16 kVersionMadeBy = (3 << 8) | kVersionNeeded;

struct CompressorFree {
    void operator()(libdeflate_compressor* compressor) const {
        libdeflate_free_compressor(compressor);
    }
};

// One compressor per thread, allocated on first use and freed at thread exit, so concurrent
// encodes never share libdeflate state.
libdeflate_compressor* threadCompressor() {
    thread_local std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
        libdeflate_alloc_compressor(kDeflateLevel));
    return compressor.get();
}

void put16(char* at, quint16 value) {
    qToLittleEndian(value, at);
}
void put32(char* at, quint32 value) {
    qToLittleEndian(value, at);
}

struct DosStamp {
    quint16 time = 0;
    quint16 date = 0;
};

DosStamp dosStamp(const QDateTime& modified) {
    const QDateTime local = modified.toLocalTime();
    const QDate date = local.date();
    // DOS dates cannot precede 1980, so earlier times become midnight on day 1 of month 1, packed
    // as (1 << 5) | 1.
    if (date.year() < 1980)
        return {0, (1 << 5) | 1};
    const QTime time = local.time();
    // Seconds are stored halved, so odd seconds round down: 14:30:59 packs as (14 << 11) | (30 <<
    // 5) | 29.
    return {quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2)),
            quint16(((date.year() - 1980) << 9) | (date.month() << 5) | date.day())};
}

struct EntryFields {
    quint16 method = 0;
    DosStamp stamp;
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 uncompressedSize = 0;
    quint16 nameSize = 0;
};

// The fields a local header and a directory record share, in the same order in both, from the
// version needed to extract to the extra fields' size.
void putFields(char* versionNeeded, const EntryFields& fields) {
    char* at = versionNeeded;
    put16(at, kVersionNeeded);
    // Every entry built here is encrypted, so the flag word carries only the encryption bit.
    put16(at + 2, kEncryptedFlag);
    put16(at + 4, fields.method);
    put16(at + 6, fields.stamp.time);
    put16(at + 8, fields.stamp.date);
    put32(at + 10, fields.crc);
    put32(at + 14, fields.compressedSize);
    put32(at + 18, fields.uncompressedSize);
    put16(at + 22, fields.nameSize);
}

// The data as stored, with room before it for the encryption header.
QByteArray storedData(const QByteArray& data, bool deflate) {
    const auto size = std::size_t(data.size());
    if (!deflate) {
        // Stored data is just the header room followed by a copy of the data.
        QByteArray stored(qsizetype(kZipCryptoHeaderSize), Qt::Uninitialized);
        return stored.append(data);
    }
    libdeflate_compressor* compressor = threadCompressor();
    // The bound is libdeflate's worst case for this input size, so the single compress call always
    // fits; the buffer is then trimmed to what was written.
    const std::size_t bound = libdeflate_deflate_compress_bound(compressor, size);
    QByteArray stored(qsizetype(kZipCryptoHeaderSize + bound), Qt::Uninitialized);
    const std::size_t written = libdeflate_deflate_compress(
        compressor, data.constData(), size, stored.data() + kZipCryptoHeaderSize, bound);
    stored.resize(qsizetype(kZipCryptoHeaderSize + written));
    return stored;
}

} // namespace

QByteArray EncodedEntry::recordAt(quint32 offset) const {
    QByteArray bytes = record;
    // Only the offset field of a copy is written, so one encoded entry can be placed at any
    // position.
    put32(bytes.data() + kRecordLocalOffsetAt, offset);
    return bytes;
}

std::optional<EncodedEntry> encodeEntry(const QString& name, const QByteArray& data,
                                        const ArchivePassword& password, const QDateTime& modified,
                                        QString* error) {
    if (!checkEntryName(name, error))
        return std::nullopt;
    const bool deflate = compressionFor(name) == EntryCompression::Deflated;
    const quint32 crc = libdeflate_crc32(0, data.constData(), std::size_t(data.size()));
    QByteArray stored = storedData(data, deflate);

    // Eleven random bytes, then the check byte a reader compares with the CRC's high byte.
    std::array<quint32, 3> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    std::memcpy(stored.data(), random.data(), kZipCryptoHeaderSize - 1);
    // For example, a CRC of 0x1234ABCD gives the check byte 0x12.
    stored[kZipCryptoHeaderSize - 1] = char(crc >> 24);
    ZipEncryptor(password.bytes()).encrypt(stored.data(), std::size_t(stored.size()));

    EncodedEntry entry;
    entry.rawName = toCp1254(name);

    // The compressed size counts the encryption header, because it is part of the stored bytes;
    // the uncompressed size is the plain data's.
    const EntryFields fields{deflate ? kDeflatedMethod : kStoredMethod,
                             dosStamp(modified),
                             crc,
                             quint32(stored.size()),
                             quint32(data.size()),
                             quint16(entry.rawName.size())};
    QByteArray local(kLocalHeaderSize, '\0');
    put32(local.data(), kLocalSignature);
    putFields(local.data() + kLocalVersionNeededAt, fields);
    // No extra fields follow the name, matching the zero extra size left in the header.
    entry.localBytes = local + entry.rawName + stored;

    QByteArray record(kRecordSize, '\0');
    put32(record.data(), kRecordSignature);
    put16(record.data() + kRecordVersionMadeByAt, kVersionMadeBy);
    putFields(record.data() + kRecordVersionNeededAt, fields);
    // The Unix mode goes in the high 16 bits of the external attributes; the Unix host in version
    // made by tells readers to honour it.
    put32(record.data() + kRecordExternalAttributesAt, kRegularFileMode << 16);
    entry.record = record + entry.rawName;
    return entry;
}

} // namespace pelvano::content
