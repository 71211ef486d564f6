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

    // On failure errno tells why.
    bool open();
    QFile& device() { return file_; }
    // Flushes, syncs and renames over the target; on failure errno tells why.
    bool commit();
    void discard();

private:
    QString targetPath_;
    QString temporaryPath_;
    QFile file_;
};

} // namespace pelvano::content
