#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelvano::update {

// What one run did to one archive of the update list.
enum class FileResult {
    NotTried,  // the run ended before this file
    Unchanged, // the server's copy equals the local file
    Updated,   // the local file was replaced by the server's verified copy
    Differs,   // a check without download found the server's copy different (or unsized)
    Failed,    // the local file is as it was; `reason` says why
};

// Document titles of one archive, by comparison of the old and new copy's entries.
struct TitleChanges {
    QStringList added, removed, changed;
    bool isEmpty() const { return added.isEmpty() && removed.isEmpty() && changed.isEmpty(); }
};

struct FileOutcome {
    QString name;
    qint64 localSize = -1;            // -1: no local file
    std::optional<qint64> remoteSize; // nothing: the server announced no usable size
    FileResult result = FileResult::NotTried;
    QString reason;
    TitleChanges changes;
};

// A whole run. `runError` is set when the run could not start or ended early for a reason
// that concerns every file (no connection, no answer from the server, folder not writable).
struct RunReport {
    QString address; // the update address as shown: no user name or password
    QList<FileOutcome> files;
    QString runError;
    bool stopped = false;

    qsizetype count(FileResult result) const;
    // Every file updated or unchanged, nothing stopped, no run error.
    bool isClean() const;
};

} // namespace pelvano::update
