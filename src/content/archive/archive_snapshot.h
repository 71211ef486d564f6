#pragma once

#include "archive_directory.h"
#include "archive_file_source.h"

#include <QFile>
#include <QSet>
#include <QString>

#include <zip.h>

#include <memory>

namespace pelvano::content {

// One opening of an archive file: the file held open, its directory (shared through the
// directory cache with every other opening of the same file version), and libzip's handle
// over the same open file, made when first needed. Used by one thread at a time.
class ArchiveSnapshot {
public:
    // Nothing, and the reason in *error, when the file exists but holds no directory that both
    // this library and libzip read. A missing file is a snapshot without entries.
    static std::unique_ptr<ArchiveSnapshot> open(const QString& path, QString* error = nullptr);
    ~ArchiveSnapshot();
    ArchiveSnapshot(const ArchiveSnapshot&) = delete;
    ArchiveSnapshot& operator=(const ArchiveSnapshot&) = delete;

    const QString& path() const { return path_; }
    const ArchiveDirectory& directory() const { return *directory_; }
    // True when both read the same version of the same file through the same kept directory.
    bool sharesDirectoryWith(const ArchiveSnapshot& other) const {
        return directory_ == other.directory_;
    }

    // A descriptor of the file for reads at given offsets, open as long as the snapshot; -1
    // for a missing file.
    int descriptor() const { return descriptor_; }

    // libzip's handle, opened over the held file on first use (created when the file is
    // missing); null with the reason in *error when libzip cannot read the file.
    zip_t* zip(QString* error = nullptr);

    // Writes the changes made through zip() into the file, first clearing the UTF-8 flag
    // that libzip sets on some of the raw names given. The new version replaces the file only
    // once it reads back with every entry libzip was to write and no other; otherwise the
    // file stays as it was and the reason says why. The snapshot is spent either way.
    bool commit(const QSet<QByteArray>& rawNamesWritten, QString* error = nullptr);
    // The same with one more fix-up of the written version, run before it is read back; a
    // test breaks the version here to see the read-back refuse it.
    bool commit(const QSet<QByteArray>& rawNamesWritten,
                const ArchiveFileSource::BeforeCommit& lastFixUp, QString* error = nullptr);

private:
    ArchiveSnapshot(QString path, std::unique_ptr<QFile> file);
    static std::unique_ptr<ArchiveSnapshot> openFile(const QString& path, QString* error);

    QString path_;
    // Held until libzip takes it over; null for a missing file.
    std::unique_ptr<QFile> file_;
    bool fileExists_;
    int descriptor_ = -1;
    std::shared_ptr<const ArchiveDirectory> directory_;
    zip_t* zip_ = nullptr;
    ArchiveFileSource* source_ = nullptr;
    QString zipFailure_;
};

} // namespace pelvano::content
