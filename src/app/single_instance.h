#pragma once

#include "content/archive/file_lock.h"

#include <QString>

#include <memory>

namespace pelvano::app {

// The one-run-per-user rule: a lock file "pelvano" held from acquire() to destruction.
// A lock left behind by a run that died is taken over.
class SingleInstance {
public:
    static constexpr const char* kLockName = "pelvano";

    explicit SingleInstance(const QString& folder);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Outcome { Acquired, HeldElsewhere, Unavailable };

    // HeldElsewhere when another running process holds the lock; Unavailable when no lock
    // file can be made in the folder, so the rule cannot be kept.
    Outcome acquire();

    // The user's runtime folder, else the temporary folder.
    static QString defaultFolder();

private:
    QString path_;
    std::unique_ptr<content::FileLock> lock_;
};

} // namespace pelvano::app
