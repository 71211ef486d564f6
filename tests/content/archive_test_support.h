#pragma once

#include "content/archive/archive_password.h"
#include "content/archive/central_directory.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace pelvano::content::test {

// A test password only; every archive a test writes is encrypted with it.
inline const QByteArray kTestPasswordText = QByteArrayLiteral("deneme sifre 42");
inline ArchivePassword testPassword() {
    return ArchivePassword(kTestPasswordText);
}

// Bytes that do not compress, the same on every run.
QByteArray binaryData(int size);

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// Overwrites bytes in place at `offset`.
void patchBytes(const QString& path, qint64 offset, const QByteArray& bytes);
// The file's modification time in nanoseconds since the epoch, read and set to the last
// nanosecond, as file systems keep it.
qint64 modifiedAt(const QString& path);
void setModifiedAt(const QString& path, qint64 nanoseconds);
QByteArray littleEndian16(quint16 value);
QByteArray littleEndian32(quint32 value);
std::vector<CentralRecord> centralRecords(const QString& path);

// Fields of one entry, written into both its central record and its local header.
void patchCrc(const QString& path, int entry, quint32 crc);
void patchUncompressedSize(const QString& path, int entry, quint32 size);
void patchVersionMadeBy(const QString& path, int entry, quint16 versionMadeBy);
// Where the entry's stored bytes (encryption header first) begin.
qint64 dataOffset(const QString& path, int entry);

struct ToolRun {
    int exitCode = -1;
    QByteArray output;
};
// Runs a program without a shell, `input` on its standard input.
ToolRun runTool(const QString& program, const QStringList& arguments,
                const QString& workingFolder = {}, const QByteArray& input = {});
QString findTool(const QString& name);

} // namespace pelvano::content::test
