#pragma once

#include <QFile>
#include <QString>

#include <functional>
#include <optional>

namespace pelvano::content {

// An atomic write of a whole file: the new version is written beside it under a temporary
// name and renamed over it only on commit, so the old file stays whole until the new one is
// complete. Unlike QSaveFile it can read back what it wrote.
//
// The file replaced is the final target when the path is a symbolic link, so the link stays.
// The new version keeps the old file's mode, and its owner and group where the writer may
// give them. A file the writer could not write in place is not replaced (see
// checkReplaceable). The temporary file's name is made by temporaryPathFor, so one that a
// killed writer left can be told and removed.
class AtomicFileWrite {
public:
    explicit AtomicFileWrite(const QString& targetPath);
    ~AtomicFileWrite();
    AtomicFileWrite(const AtomicFileWrite&) = delete;
    AtomicFileWrite& operator=(const AtomicFileWrite&) = delete;

    bool open(QString* error = nullptr);
    // Unbuffered: a write reaches the system at once, and one it refuses leaves the system's
    // reason in errorString(). Callers making many small writes gather them (WriteBuffer).
    QFile& device() { return file_; }
    // Flushes, syncs and renames over the target. On failure the temporary file is gone and
    // the target is as it was.
    bool commit(QString* error = nullptr);
    void discard();

private:
    QString targetPath_;
    QString temporaryPath_;
    QFile file_;
};

// A name for a temporary file beside `target`, not taken yet as far as chance goes: the
// target's name, ".pelvano-tmp-" and six random hexadecimal digits.
QString temporaryPathFor(const QString& target);

// The file a replacement of `path` writes: the final target of a symbolic link (chains
// followed, also to a target not there yet), else the path itself.
QString replacementTarget(const QString& path);

// False, with the reason in *error, when the existing file at `target` may not be replaced:
// it is marked read-only (no write permission for anyone, which even a privileged writer
// respects) or the caller could not write it in place. A missing file may be created.
bool checkReplaceable(const QString& target, QString* error = nullptr);

// The name of the file a temporary file of `target` belongs to, when `fileName` names one;
// else nothing.
std::optional<QString> temporaryFileTarget(const QString& fileName);

// Removes the temporary files that writers of `target` left when they died before their
// rename. Without `isLeftOver`, only for a writer that knows no other is at work on the target
// (its lock holder); with it, only the files it finds that no writer holds.
void removeStaleTemporaries(const QString& target,
                            const std::function<bool(const QString& path)>& isLeftOver = {});

} // namespace pelvano::content
