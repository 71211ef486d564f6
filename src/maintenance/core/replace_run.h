#pragma once

#include "content/archive/archive_password.h"
#include "content/archive/file_identity.h"
#include "entry_edit.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelvano::maintenance {

// An archive a run visits, with the password its entries are read and written with.
struct RunArchive {
    QString path;
    content::ArchivePassword password;
    // Only these entries, when given (a list narrowed by a search); every document otherwise.
    std::optional<QStringList> titles;
};

// What the dry run found in one readable archive.
struct ArchivePlan {
    RunArchive archive;
    // The documents the edit changes, in directory order: the only entries written.
    QStringList changing;
    // Entries that could not be read (wrong password, damaged): never written.
    QStringList unreadable;
    // Documents holding visible content that writing them back would lose (footnotes,
    // headers, shapes, ...): left to avoid loss, never written.
    QStringList lossy;
    // The version of the file the plan was made on, taken before it was read. It is held open
    // until the plan goes, so that no later file can be given its identity; the write refuses
    // an archive that another writer has replaced or changed since.
    std::optional<content::FileIdentity> version;
    // The descriptor of that version, closed when the last copy of the plan goes.
    std::shared_ptr<const int> heldVersion;
};

struct RunPlan {
    // Replacements each pair would make, in the request's order.
    QList<qint64> perPair;
    std::vector<ArchivePlan> archives;
    // Archives passed over, each as "path: reason" (missing, empty, unreadable).
    QStringList skipped;

    qsizetype documentsToChange() const;
    qsizetype archivesToChange() const;
};

// How a caller follows and stops a run from another thread: `stop` is read between
// documents; `progress` is called on the run's thread after each document with the number
// done so far in the current step.
struct RunControl {
    const std::atomic<bool>* stop = nullptr;
    std::function<void(qsizetype done)> progress;
};

// The dry run: every entry read as plain text, nothing written. Nothing when stopped.
std::optional<RunPlan> planRun(const QList<RunArchive>& archives, const EditRequest& request,
                               const RunControl& control = {});

struct RunOutcome {
    bool written = false;
    bool stopped = false;
    // Replacements made, in the request's order.
    QList<qint64> perPair;
    // Why the run wrote nothing, naming the archive; or, when a rename failed, that one.
    QString failure;
    // Archives in their new version: all changed ones when written, those renamed before
    // the one that failed otherwise.
    QStringList replaced;
};

// Writes the plan: each archive with changing documents is rewritten once beside itself,
// and only when all are written are they renamed over the old ones. A stop or failure
// before the renames leaves every archive as it was; so does an archive that is no longer
// the version planned on (another program wrote it in between), which fails the run with
// its name, since its counts and the documents to change would no longer be true. Needs a
// QGuiApplication.
RunOutcome writeRun(const RunPlan& plan, const EditRequest& request,
                    const RunControl& control = {});

} // namespace pelvano::maintenance
