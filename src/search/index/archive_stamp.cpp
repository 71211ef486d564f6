/*
 * Gathers what tells one version of an archive from another: the file's identity, and per entry
 * title the 12 stamp bytes of each central directory record. readArchiveStamp opens the file once,
 * takes its identity, parses the directory records, reads the directory as one block and copies
 * each record's stamp under its title.
 */
#include "archive_stamp.h"

#include "content/archive/archive_directory.h"
#include "content/archive/central_directory.h"
#include "content/archive/regular_file.h"

namespace pelvano::search::index {
namespace {

// In a central directory record: CRC-32, compressed size, uncompressed size.
constexpr qint64 kStampAt = 16;
constexpr qint64 kStampSize = 12;

} // namespace

std::optional<content::FileIdentity> fileIdentity(const QString& path) {
    const auto file = content::openRegularFile(path);
    // The open can fail, or it can find no file; both give no identity.
    if (!file || !*file)
        return std::nullopt;
    return content::identityOf(int((*file)->handle()));
}

std::optional<ArchiveStamp> readArchiveStamp(const QString& path, QString* error) {
    ArchiveStamp stamp;
    auto file = content::openRegularFile(path, error);
    if (!file)
        return std::nullopt;
    // No file gives an empty stamp, with no identity and no entries, and not an error.
    if (!*file)
        return stamp;
    QFile& device = **file;
    stamp.file = content::identityOf(int(device.handle()));
    const auto records = content::readCentralDirectory(device);
    if (!stamp.file || !records) {
        *error = QStringLiteral("The archive's directory cannot be read");
        return std::nullopt;
    }
    if (records->empty())
        return stamp;
    const qint64 first = records->front().recordOffset;
    if (!device.seek(first)) {
        *error = device.errorString();
        return std::nullopt;
    }
    // One read from the first record to the end of the file. Each record's offset is then taken
    // relative to it: a first record at 1000 and a record at 1046 give a stamp at 46 + 16 = 62,
    // bytes 62 to 73.
    const QByteArray directory = device.read(device.size() - first);
    const content::ArchiveDirectory names(*records);
    stamp.titles = names.titles();
    for (std::size_t i = 0; i < records->size(); ++i) {
        const qint64 at = (*records)[i].recordOffset - first + kStampAt;
        if (at + kStampSize > directory.size()) {
            *error = QStringLiteral("The archive's directory cannot be read");
            return std::nullopt;
        }
        // Titles that repeat share one key, so their stamps are appended in directory order and
        // the later one does not replace the earlier.
        stamp.entries[stamp.titles.at(qsizetype(i))] += directory.mid(at, kStampSize);
    }
    return stamp;
}

} // namespace pelvano::search::index
