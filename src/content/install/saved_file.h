#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace pelvano::content {

// What a save does with a symbolic link at the path it is given.
enum class LinkHandling {
    // The link is followed and the file it names is replaced (the program's own files:
    // settings, histories, which a user may have linked elsewhere on purpose).
    Follow,
    // The link itself is replaced by a regular file and its target is left alone (a file the
    // user names in a dialog, where a link planted in a shared folder must not redirect it).
    Replace,
};

// One save of a whole file: the data goes to a temporary file beside it, named by
// temporaryPathFor, and only commit() renames that over the file, after the data has been
// flushed and synced, so the old file stays whole until the new one is complete. Only a
// regular file is replaced: a FIFO, a device, a folder or a socket in its place is refused and
// left as it is, as is a file marked read-only. The new file has the given permissions, else
// the old file's, else those of any new file.
//
// Every save holds a lock on its own temporary file while it lives, so a temporary file that
// nobody holds was left by a save that was killed before its rename; opening a save removes
// those of the same file.
class SavedFile {
public:
    explicit SavedFile(const QString& path, LinkHandling links = LinkHandling::Follow);
    ~SavedFile();
    SavedFile(const SavedFile&) = delete;
    SavedFile& operator=(const SavedFile&) = delete;

    bool open(QString* error = nullptr,
              std::optional<QFileDevice::Permissions> permissions = std::nullopt);
    QFile& device() { return file_; }
    // On failure of a write, the flush, the sync or the rename, the temporary file is removed,
    // the old file stays as it was and *error holds the system's words.
    bool commit(QString* error = nullptr);
    void discard();

private:
    LinkHandling links_;
    QString target_;
    QString temporaryPath_;
    QFile file_;
};

// Replaces the file at path with bytes through a SavedFile.
bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                   std::optional<QFileDevice::Permissions> permissions = std::nullopt,
                   LinkHandling links = LinkHandling::Follow);

} // namespace pelvano::content
