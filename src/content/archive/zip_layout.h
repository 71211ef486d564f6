#pragma once

#include <QtGlobal>

// Where the fields of the ZIP records this library reads or patches itself lie, as byte
// offsets from the record's start; every field is little-endian.
namespace pelvano::content::zip_layout {

inline constexpr quint32 kLocalSignature = 0x04034b50;
inline constexpr qint64 kLocalHeaderSize = 30;
inline constexpr qint64 kLocalVersionNeededAt = 4;
inline constexpr qint64 kLocalFlagsAt = 6;
inline constexpr qint64 kLocalCrcAt = 14;
inline constexpr qint64 kLocalUncompressedSizeAt = 22;
inline constexpr qint64 kLocalNameSizeAt = 26;
inline constexpr qint64 kLocalExtraSizeAt = 28;

inline constexpr quint16 kEncryptedFlag = 0x0001;
inline constexpr quint16 kStrongEncryptionFlag = 0x0040;
inline constexpr quint16 kStoredMethod = 0;
inline constexpr quint16 kDeflatedMethod = 8;

// The mode every entry this library writes gets: a regular file readable by all, in the high
// half of the external attributes of a Unix host's record.
inline constexpr quint32 kRegularFileMode = 0100644;

inline constexpr quint32 kRecordSignature = 0x02014b50;
inline constexpr qint64 kRecordSize = 46;
inline constexpr qint64 kRecordVersionMadeByAt = 4;
inline constexpr qint64 kRecordVersionNeededAt = 6;
inline constexpr qint64 kRecordFlagsAt = 8;
inline constexpr qint64 kRecordMethodAt = 10;
inline constexpr qint64 kRecordModTimeAt = 12;
inline constexpr qint64 kRecordCrcAt = 16;
inline constexpr qint64 kRecordCompressedSizeAt = 20;
inline constexpr qint64 kRecordUncompressedSizeAt = 24;
inline constexpr qint64 kRecordNameSizeAt = 28;
inline constexpr qint64 kRecordExtraSizeAt = 30;
inline constexpr qint64 kRecordCommentSizeAt = 32;
inline constexpr qint64 kRecordExternalAttributesAt = 38;
inline constexpr qint64 kRecordLocalOffsetAt = 42;

inline constexpr quint32 kEndSignature = 0x06054b50;
inline constexpr qint64 kEndSize = 22;
inline constexpr qint64 kEndDiskCountAt = 8;
inline constexpr qint64 kEndCountAt = 10;
inline constexpr qint64 kEndDirectorySizeAt = 12;
inline constexpr qint64 kEndDirectoryOffsetAt = 16;
inline constexpr qint64 kEndCommentSizeAt = 20;
inline constexpr qint64 kMaxCommentSize = 0xffff;

inline constexpr quint32 kZip64LocatorSignature = 0x07064b50;
inline constexpr qint64 kZip64LocatorSize = 20;
inline constexpr qint64 kZip64LocatorEndOffsetAt = 8;
inline constexpr quint32 kZip64EndSignature = 0x06064b50;
inline constexpr qint64 kZip64EndSize = 56;
inline constexpr qint64 kZip64EndCountAt = 32;
inline constexpr qint64 kZip64EndDirectorySizeAt = 40;
inline constexpr qint64 kZip64EndDirectoryOffsetAt = 48;

// A 32-bit field holding its largest value says "see the ZIP64 field" only when the record
// carries the ZIP64 extra field; otherwise the largest value is the real one.
inline constexpr quint32 kEscape32 = 0xffffffff;
inline constexpr quint16 kZip64ExtraId = 0x0001;
inline constexpr qint64 kExtraHeaderSize = 4;

} // namespace pelvano::content::zip_layout
