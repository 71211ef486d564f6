#pragma once

#include "archive_password.h"
#include "file_identity.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace pelvano::content {

class ArchiveLock;
class ArchiveReader;
class ArchiveSnapshot;

// One rewrite of an archive, in two steps that a caller holding several archives can keep
// apart: write() builds the new version under a staged name beside the archive, commit()
// renames it over the archive (or discard() removes it). Until commit the archive itself is
// never touched. Entries named to write() are regenerated one at a time, when the writer
// reaches them, so only the entry being written is in memory; every other entry is copied
// as stored, its bytes unchanged (in bulk where spliceArchive can, else through libzip). The
// archive's write lock is held from open() until commit() or discard(), so a caller rewriting
// several archives holds all their locks.
class ArchiveRewrite {
public:
    // Produces an entry's new data, or nothing with the reason in *error, which fails the
    // whole write.
    using Regenerate =
        std::function<std::optional<QByteArray>(const QString& title, QString* error)>;

    // Nothing, with the reason in *error, when the archive cannot be locked (another writer
    // holds it longer than ArchiveLock waits), may not be replaced, cannot be read, or nothing
    // can be staged beside it. A missing archive is refused: there is nothing to rewrite.
    static std::unique_ptr<ArchiveRewrite> open(const QString& path, QString* error = nullptr);
    ~ArchiveRewrite();
    ArchiveRewrite(const ArchiveRewrite&) = delete;
    ArchiveRewrite& operator=(const ArchiveRewrite&) = delete;

    const QString& path() const { return path_; }
    // The version being rewritten, as the file was when the lock was taken; nothing when the
    // system could not tell.
    const std::optional<FileIdentity>& version() const { return version_; }
    // The titles of the version being rewritten.
    QStringList titles() const;
    // An entry of the version being rewritten, as ArchiveReader::extract reads it.
    std::optional<QByteArray> extract(const QString& title, const ArchivePassword& password,
                                      QString* error = nullptr);

    // Writes the staged version: each of `titles` present in the archive replaced by what
    // `regenerate` gives, encrypted with the password; titles not present are passed over.
    // On failure nothing is staged any more.
    bool write(const QStringList& titles, const ArchivePassword& password,
               const Regenerate& regenerate, QString* error = nullptr);
    // Renames the staged version over the archive (over a symbolic link's target, keeping the
    // link). On failure the archive is as it was.
    bool commit(QString* error = nullptr);
    void discard();

private:
    ArchiveRewrite(QString path, std::unique_ptr<ArchiveLock> lock, QString stagedPath);

    QString path_;
    std::unique_ptr<ArchiveLock> lock_;
    QString stagedPath_;
    std::optional<FileIdentity> version_;
    std::unique_ptr<ArchiveSnapshot> snapshot_;
    std::unique_ptr<ArchiveReader> reader_;
    bool written_ = false;
};

} // namespace pelvano::content
