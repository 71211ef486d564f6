/*
 * ContentArchive wraps one archive in the program folder behind a State holding the open snapshot,
 * its path and the latest failure reason. Reads go through the snapshot opened last. Each write
 * opens a fresh snapshot of the file, stages its changes there, commits, and then reopens the file
 * so the read snapshot matches the disk. Open, extract and write calls raise the busy flag for
 * their duration through BusyScope. Failures leave their reason in error and return false or
 * nullopt.
 */
#include "content/content_archive.h"

#include "content/archive_snapshot.h"
#include "content/entry_reader.h"
#include "content/entry_writer.h"

#include <QDir>
#include <QSet>

#include <atomic>

namespace pelvano::content {

// A null snapshot means no archive is open; open then leaves path empty as well.
struct ContentArchive::State {
    QString programFolder;
    QString path;
    std::unique_ptr<ArchiveSnapshot> snapshot;
    QString error;
    std::atomic<bool> busy{false};

    bool open(const QString& archivePath);
    std::unique_ptr<ArchiveSnapshot> openForWriting();
    bool commit(ArchiveSnapshot& writer, const QSet<QByteArray>& rawNames);
    bool fail(const QString& reason);
};

namespace {

class BusyScope {
public:
    // Sets the flag on construction and clears it on destruction, so it also drops on every early
    // return.
    explicit BusyScope(std::atomic<bool>& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    std::atomic<bool>& busy_;
};

// Rejects empty names, names with a slash, and "." and "..".
bool isBareName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

} // namespace

bool ContentArchive::State::open(const QString& archivePath) {
    // The old snapshot is released first, so a failed open leaves nothing open and clears path.
    snapshot.reset();
    snapshot = ArchiveSnapshot::open(archivePath, error);
    path = snapshot ? archivePath : QString();
    return snapshot != nullptr;
}

// Writes start from the file as it is now, not from the directory read when it was opened,
// so a change another window made meanwhile is kept.
std::unique_ptr<ArchiveSnapshot> ContentArchive::State::openForWriting() {
    if (!snapshot) {
        fail(QStringLiteral("No archive is open"));
        return nullptr;
    }
    // Requires an open archive; the writer is a separate snapshot, so staged changes never touch
    // the read view before commit.
    return ArchiveSnapshot::open(path, error);
}

bool ContentArchive::State::commit(ArchiveSnapshot& writer, const QSet<QByteArray>& rawNames) {
    QString reason;
    const bool written = writer.commit(rawNames, reason);
    // Reopens whether or not the commit succeeded, so the state follows the file; path is copied
    // because open reassigns it.
    const bool reopened = open(QString(path));
    // After a successful write, the result is whether the reopen worked; after a failed write, the
    // commit's reason overwrites whatever the reopen left in error.
    return written ? reopened : fail(reason);
}

bool ContentArchive::State::fail(const QString& reason) {
    error = reason;
    return false;
}

ContentArchive::ContentArchive(QString programFolder) : state_(std::make_unique<State>()) {
    state_->programFolder = std::move(programFolder);
}

ContentArchive::~ContentArchive() = default;

bool ContentArchive::OpenArchive(const QString& bareName) {
    // The name comes from the catalogue or a window's field; it never leaves the folder.
    if (!isBareName(bareName)) {
        // A rejected name also closes the archive that was open.
        state_->snapshot.reset();
        state_->path.clear();
        return state_->fail(
            QStringLiteral("\"%1\" is not the bare name of an archive").arg(bareName));
    }
    return openPath(QDir(state_->programFolder).filePath(bareName));
}

bool ContentArchive::openPath(const QString& path) {
    BusyScope busy(state_->busy);
    return state_->open(path);
}

bool ContentArchive::isOpen() const {
    return state_->snapshot != nullptr;
}

QString ContentArchive::path() const {
    return state_->path;
}

QStringList ContentArchive::ListEntries() const {
    return isOpen() ? state_->snapshot->names() : QStringList();
}

bool ContentArchive::contains(const QString& name) const {
    return isOpen() && !state_->snapshot->indicesOf(name).isEmpty();
}

std::optional<QByteArray> ContentArchive::ExtractEntry(const QString& name,
                                                       const ArchivePassword& password) {
    BusyScope busy(state_->busy);
    if (!isOpen())
        return std::nullopt;
    // A name may match several entries; only the first index is read.
    const QList<zip_uint64_t> indices = state_->snapshot->indicesOf(name);
    if (indices.isEmpty())
        return std::nullopt;
    return readEntry(state_->snapshot->zip(), indices.front(), password);
}

bool ContentArchive::AddEntry(const QString& name, const QByteArray& data,
                              const ArchivePassword& password) {
    return addEntries({{name, data}}, password);
}

bool ContentArchive::addEntries(const std::vector<std::pair<QString, QByteArray>>& entries,
                                const ArchivePassword& password) {
    BusyScope busy(state_->busy);
    if (password.isEmpty())
        return state_->fail(QStringLiteral("Entries are written only with a password"));
    // Every name is checked before a writer is opened, so one bad name writes nothing.
    for (const auto& [name, data] : entries) {
        if (const QString problem = entryNameProblem(name); !problem.isEmpty())
            return state_->fail(problem);
    }
    auto writer = state_->openForWriting();
    if (!writer)
        return false;
    QSet<QByteArray> rawNames;
    for (const auto& [name, data] : entries) {
        // The reason of a failure lands in state_->error; the writer is then discarded without a
        // commit, so no staged entry reaches the file.
        const auto rawName = stageEntry(*writer, name, data, password, state_->error);
        if (!rawName)
            return false;
        rawNames.insert(*rawName);
    }
    return state_->commit(*writer, rawNames);
}

bool ContentArchive::DeleteEntries(const QStringList& names) {
    BusyScope busy(state_->busy);
    auto writer = state_->openForWriting();
    if (!writer)
        return false;
    bool changed = false;
    for (const QString& name : names) {
        // Every index matching a name is deleted, duplicates included.
        for (zip_uint64_t index : writer->indicesOf(name)) {
            if (zip_delete(writer->zip(), index) != 0)
                return state_->fail(QString::fromLocal8Bit(zip_strerror(writer->zip())));
            changed = true;
        }
    }
    // Commits only when something was deleted, and names that match nothing are not errors.
    return !changed || state_->commit(*writer, {});
}

bool ContentArchive::isBusy() const {
    return state_->busy;
}

QString ContentArchive::errorString() const {
    return state_->error;
}

} // namespace pelvano::content
