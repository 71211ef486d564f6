#pragma once

#include <QFile>
#include <QString>

namespace pelvano::content {

// An atomic write of a whole file: the new version is written beside it under a temporary
// name and renamed over it only on commit, so the old file stays whole until the new one is
// complete. Unlike QSaveFile it can read back what it wrote.
class AtomicFileWrite {
public:
    explicit AtomicFileWrite(QString targetPath);
    ~AtomicFileWrite();
    AtomicFileWrite(const AtomicFileWrite&) = delete;
    AtomicFileWrite& operator=(const AtomicFileWrite&) = delete;

    bool open(QString* error = nullptr);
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

} // namespace pelvano::content
