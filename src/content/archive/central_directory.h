#pragma once

#include <QByteArray>
#include <QIODevice>

#include <optional>
#include <vector>

namespace pelvano::content {

// Where an entry's data lies and what it must turn into: enough to read it without another
// look at the directory.
struct EntryPlace {
    qint64 localHeaderOffset = 0;
    quint64 compressedSize = 0; // with the encryption header, as stored
    quint64 uncompressedSize = 0;
    quint32 crc = 0;
    quint16 method = 0;  // compression method
    quint16 flags = 0;   // general-purpose bit flags
    quint16 modTime = 0; // MS-DOS time; its high byte checks the password of some encryptors
};

// One record of a ZIP central directory, with the fields libzip has no interface for.
struct CentralRecord {
    quint16 versionMadeBy = 0; // low byte: version; high byte: host system as stored
    QByteArray rawName;        // the stored name bytes, unconverted
    qint64 recordOffset = 0;   // where this record starts in the file
    qint64 recordSize = 0;     // its bytes, name, extra fields and comment included
    EntryPlace place;          // the entry's flags and local header among them

    quint8 host() const { return quint8(versionMadeBy >> 8); }
    quint8 version() const { return quint8(versionMadeBy & 0xff); }
};

inline constexpr quint16 kUtf8NameFlag = 0x0800;

// The records in directory order, or nothing when the device holds no readable
// directory. An empty device is an archive without entries.
std::optional<std::vector<CentralRecord>> readCentralDirectory(QIODevice& device);

// The directory as it is stored, for a writer that keeps its records' bytes.
struct DirectoryLayout {
    qint64 offset = 0; // where the first record starts
    bool wide = false; // ZIP64 end records give the directory's place
    QByteArray bytes;  // the records as stored
    QByteArray endComment;
    std::vector<CentralRecord> records;
};

// The same read through a descriptor by offset (pread), leaving its file offset alone.
std::optional<DirectoryLayout> readDirectoryLayout(int descriptor);

} // namespace pelvano::content
