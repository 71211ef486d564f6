#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace pelvano::content {

// An exclusive lock named by a file, between threads and processes: an flock on the file,
// which the kernel drops when its holder dies, so the lock of a killed holder is free at
// once whatever moment it died at (a lock file that names its owner inside can be left
// half-written and then never looks stale). The holder removes the file when it lets go.
class FileLock {
public:
    enum class Failure { None, Held, Unavailable };

    // Waits up to `wait` while another holder has the lock; after that nothing, with Held in
    // *failure. Unavailable, with the system's reason in *reason, when the file cannot be
    // made or locked.
    static std::unique_ptr<FileLock> acquire(const QString& path, std::chrono::milliseconds wait,
                                             Failure* failure = nullptr, QString* reason = nullptr);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    FileLock(QByteArray path, int fd);

    QByteArray path_;
    int fd_;
};

} // namespace pelvano::content
