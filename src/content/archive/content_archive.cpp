/*
 * Keeps one open archive per window and carries out its reads and edits. Reads go through the
 * cached ArchiveReader, which adopt replaces only when a newly opened reader reads a different
 * file. Each edit takes the archive's lock and tries a splice of the changed entries first. It
 * falls back to libzip's full rewrite only when the splice says it needs one, and either way the
 * archive is reopened from the written file afterwards. Failures leave their reason in the shared
 * error string, and each public operation marks the object busy while it runs.
 */
#include "content_archive.h"

#include "archive_lock.h"
#include "archive_reader.h"
#include "archive_snapshot.h"
#include "archive_splice.h"
#include "entry_writer.h"

#include "content/log.h"

#include <QSet>

#include <atomic>

namespace pelvano::content {

// Hidden behind the header's pointer: reader is the open archive, error is the text errorString
// returns, and busy is the flag BusyScope raises.
struct ContentArchive::State {
    QString programFolder;
    std::optional<ArchiveReader> reader;
    QString error;
    std::atomic<bool> busy{false};

    bool adopt(std::optional<ArchiveReader> next);
    std::unique_ptr<ArchiveLock> lockForWriting();
    std::unique_ptr<ArchiveSnapshot> openForWriting();
    std::optional<bool> splice(const ArchiveEdit& edit, const ArchivePassword& password);
    bool commit(ArchiveSnapshot& writer, const QSet<QByteArray>& rawNames);
    bool fail(const QString& reason);
};

namespace {

// Raises the flag for the lifetime of one public call and lowers it when that call returns, early
// failures included.
class BusyScope {
public:
    explicit BusyScope(std::atomic<bool>& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    std::atomic<bool>& busy_;
};

} // namespace

// Opening the version of the file already open keeps the reader, libzip's handle included,
// so a window that lists a category and then opens it again reads the directory once.
bool ContentArchive::State::adopt(std::optional<ArchiveReader> next) {
    // A failed open drops the archive that was open, so after a failure nothing is open.
    if (!next) {
        reader.reset();
        return false;
    }
    // When both read the same file, the new reader is thrown away and the kept one keeps its
    // parsed directory.
    if (!reader || !reader->readsSameFileAs(*next))
        reader = std::move(next);
    return true;
}

// Held from reading the version a write starts from until the new one is in place.
std::unique_ptr<ArchiveLock> ContentArchive::State::lockForWriting() {
    // Every edit passes through here first, which is what lets openForWriting and splice
    // dereference reader without a check of their own.
    if (!reader) {
        fail(QStringLiteral("No archive is open"));
        return nullptr;
    }
    return ArchiveLock::acquire(reader->path(), &error);
}

// Writes start from the file as it is now, not from the directory read when it was opened,
// so a change another window or program made meanwhile is kept.
std::unique_ptr<ArchiveSnapshot> ContentArchive::State::openForWriting() {
    auto writer = ArchiveSnapshot::open(reader->path(), &error);
    return writer && writer->zip(&error) ? std::move(writer) : nullptr;
}

// The quick way of most edits; nothing when the archive needs libzip's full rewrite.
std::optional<bool> ContentArchive::State::splice(const ArchiveEdit& edit,
                                                  const ArchivePassword& password) {
    const auto old = ArchiveSnapshot::open(reader->path(), &error);
    // Returns false rather than nothing, so a snapshot that cannot be opened ends the edit instead
    // of falling through to the full rewrite.
    if (!old)
        return false;
    switch (spliceArchive(*old, edit, password, &error)) {
    case SpliceOutcome::Written:
        // The file has changed, so whether this returns true depends on reopening it.
        return adopt(ArchiveReader::open(old->path(), &error));
    case SpliceOutcome::Unchanged:
        return true;
    case SpliceOutcome::Failed:
        qCWarning(lcContent).noquote() << "Archive" << old->path() << "not written:" << error;
        return false;
    // Only this outcome reaches the nullopt below, which sends the caller to openForWriting and
    // libzip.
    case SpliceOutcome::NeedsRewrite:
        break;
    }
    return std::nullopt;
}

bool ContentArchive::State::commit(ArchiveSnapshot& writer, const QSet<QByteArray>& rawNames) {
    // The commit's reason goes to its own string because the reopen below writes into error.
    QString reason;
    const bool written = writer.commit(rawNames, &reason);
    // Reopened whether or not the commit worked, so the reader matches the file as it now stands;
    // a failed reopen leaves no archive open.
    const bool reopened = adopt(ArchiveReader::open(writer.path(), &error));
    // On a failed commit, its reason replaces whatever the reopen left in error.
    return written ? reopened : fail(reason);
}

// Returns false so a caller can record a reason and fail in one return statement.
bool ContentArchive::State::fail(const QString& reason) {
    error = reason;
    return false;
}

ContentArchive::ContentArchive(QString programFolder) : state_(std::make_unique<State>()) {
    state_->programFolder = std::move(programFolder);
}

ContentArchive::~ContentArchive() = default;

bool ContentArchive::openArchive(const QString& bareName) {
    BusyScope busy(state_->busy);
    // The name comes from the catalogue or a window's field; it never leaves the folder.
    return state_->adopt(
        ArchiveReader::openInFolder(state_->programFolder, bareName, &state_->error));
}

bool ContentArchive::openPath(const QString& path) {
    BusyScope busy(state_->busy);
    return state_->adopt(ArchiveReader::open(path, &state_->error));
}

bool ContentArchive::isOpen() const {
    return state_->reader.has_value();
}

QString ContentArchive::path() const {
    return isOpen() ? state_->reader->path() : QString();
}

QStringList ContentArchive::listEntries() const {
    return isOpen() ? state_->reader->titles() : QStringList();
}

bool ContentArchive::contains(const QString& name) const {
    return isOpen() && state_->reader->contains(name);
}

std::optional<QByteArray>
ContentArchive::extractEntry(const QString& name, const ArchivePassword& password, qint64 maxSize) {
    BusyScope busy(state_->busy);
    if (!isOpen())
        return std::nullopt;
    return state_->reader->extract(name, password, &state_->error, maxSize);
}

std::optional<qint64> ContentArchive::entrySize(const QString& name) {
    return isOpen() ? state_->reader->declaredSize(name) : std::nullopt;
}

bool ContentArchive::addEntry(const QString& name, const QByteArray& data,
                              const ArchivePassword& password) {
    return addEntries({{name, data}}, password);
}

bool ContentArchive::addEntries(const std::vector<std::pair<QString, QByteArray>>& entries,
                                const ArchivePassword& password) {
    BusyScope busy(state_->busy);
    // Checked before the lock is taken, so a refused call never touches the lock or the file.
    if (password.isEmpty())
        return state_->fail(QStringLiteral("Entries are written only with a password"));
    // Every name is checked before any is written, so one bad name fails the whole batch with
    // nothing changed.
    for (const auto& [name, data] : entries) {
        if (!checkEntryName(name, &state_->error))
            return false;
    }
    // Held until return, across both the splice and the full rewrite, so no other writer changes
    // the file in between.
    const auto lock = state_->lockForWriting();
    if (!lock)
        return false;
    ArchiveEdit edit;
    edit.added = entries;
    if (const auto spliced = state_->splice(edit, password))
        return *spliced;
    auto writer = state_->openForWriting();
    if (!writer)
        return false;
    QSet<QByteArray> rawNames;
    for (const auto& [name, data] : entries) {
        const auto rawName =
            stageEntry(writer->zip(), writer->directory(), name, data, password, &state_->error);
        if (!rawName)
            return false;
        rawNames.insert(*rawName);
    }
    return state_->commit(*writer, rawNames);
}

bool ContentArchive::deleteEntries(const QStringList& names) {
    BusyScope busy(state_->busy);
    const auto lock = state_->lockForWriting();
    if (!lock)
        return false;
    ArchiveEdit edit;
    edit.removed = names;
    if (const auto spliced = state_->splice(edit, ArchivePassword()))
        return *spliced;
    auto writer = state_->openForWriting();
    if (!writer)
        return false;
    zip_t* zip = writer->zip();
    bool changed = false;
    for (const QString& name : names) {
        // One name can give several indices, and each of them is deleted; a name with none is
        // skipped.
        for (zip_uint64_t index : writer->directory().indicesOf(name)) {
            if (zip_delete(zip, index) != 0)
                return state_->fail(QString::fromLocal8Bit(zip_strerror(zip)));
            changed = true;
        }
    }
    // When nothing was deleted, the file is not rewritten and the call succeeds.
    return !changed || state_->commit(*writer, {});
}

bool ContentArchive::isBusy() const {
    return state_->busy;
}

QString ContentArchive::errorString() const {
    return state_->error;
}

} // namespace pelvano::content
