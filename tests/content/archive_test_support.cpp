/*
 * Helpers for archive tests: whole-file reads, writes and in-place patches; file modification
 * times to the nanosecond through POSIX stat and utimensat; and ZIP entry edits. An edit looks an
 * entry up through readCentralDirectory and then writes at zip_layout offsets in its central
 * record, its local header, or both. runTool runs an external program in a UTF-8 locale and
 * returns its exit code and standard output. File failures are quiet: reads give empty data and
 * writes or patches do nothing, so trouble shows up only in a test's later checks.
 */
#include "archive_test_support.h"

#include "content/archive/zip_layout.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>

namespace pelvano::content::test {

using namespace zip_layout;

QByteArray binaryData(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed makes the bytes the same on every run, and uniformly random bytes leave a
    // compressor nothing to gain.
    QRandomGenerator random(7);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    // An unopenable file and an empty file both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void patchBytes(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    // ReadWrite without Truncate keeps every byte outside the patch; a patch reaching past the end
    // lengthens the file.
    if (file.open(QIODevice::ReadWrite) && file.seek(offset))
        file.write(bytes);
}

qint64 modifiedAt(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    // Seconds and nanoseconds are combined, so 3 s and 5 ns give 3000000005; 0 means stat failed.
    return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

void setModifiedAt(const QString& path, qint64 nanoseconds) {
    // The first timespec is the access time, left alone by UTIME_OMIT; the second is the
    // modification time, so 3000000005 splits back into {3, 5}.
    const timespec times[2] = {
        {0, UTIME_OMIT}, {time_t(nanoseconds / 1'000'000'000), long(nanoseconds % 1'000'000'000)}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

QByteArray littleEndian16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

std::vector<CentralRecord> centralRecords(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Empty when the file cannot be opened or its directory cannot be read, so the patch helpers'
    // at(entry) then throws std::out_of_range.
    return readCentralDirectory(file).value_or(std::vector<CentralRecord>());
}

// The CRC is written into both the central record and the local header, so readers of either copy
// see the same value.
void patchCrc(const QString& path, int entry, quint32 crc) {
    const CentralRecord record = centralRecords(path).at(entry);
    patchBytes(path, record.recordOffset + kRecordCrcAt, littleEndian32(crc));
    patchBytes(path, record.place.localHeaderOffset + kLocalCrcAt, littleEndian32(crc));
}

void patchUncompressedSize(const QString& path, int entry, quint32 size) {
    const CentralRecord record = centralRecords(path).at(entry);
    patchBytes(path, record.recordOffset + kRecordUncompressedSizeAt, littleEndian32(size));
    patchBytes(path, record.place.localHeaderOffset + kLocalUncompressedSizeAt,
               littleEndian32(size));
}

void patchVersionMadeBy(const QString& path, int entry, quint16 versionMadeBy) {
    const CentralRecord record = centralRecords(path).at(entry);
    // Only the central record is patched, since the ZIP format keeps "version made by" there and
    // not in the local header.
    patchBytes(path, record.recordOffset + kRecordVersionMadeByAt, littleEndian16(versionMadeBy));
}

qint64 dataOffset(const QString& path, int entry) {
    const CentralRecord record = centralRecords(path).at(entry);
    const QByteArray header = readBytes(path).mid(record.place.localHeaderOffset, kLocalHeaderSize);
    // Uses the local header's own name and extra lengths, which can differ from the central
    // record's. A header at 100 with name length 8 and extra length 4 gives 100 + kLocalHeaderSize
    // + 12.
    return record.place.localHeaderOffset + kLocalHeaderSize +
           qFromLittleEndian<quint16>(header.constData() + kLocalNameSizeAt) +
           qFromLittleEndian<quint16>(header.constData() + kLocalExtraSizeAt);
}

ToolRun runTool(const QString& program, const QStringList& arguments, const QString& workingFolder,
                const QByteArray& input) {
    QProcess process;
    // Channels are kept separate so that only standard output is returned and error text never
    // mixes into it.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    // 7-Zip reads and writes file names in the locale's encoding.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(input);
    // Closing the write channel after `input` gives the program end of input, so a tool reading
    // standard input does not wait for more.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000))
        return {};
    // A timeout gives the default ToolRun (exit code -1, no output); a crash gives -1 with
    // whatever output was produced.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput()};
}

QString findTool(const QString& name) {
    // An empty string when the program is not found on the search path.
    return QStandardPaths::findExecutable(name);
}

} // namespace pelvano::content::test
