/*
 * Rewrites an archive under its write lock. open() locks it, records the file's identity, stages a
 * hard link or copy beside it, and opens a snapshot and a reader on the staged name. write() first
 * lets spliceArchive do the edit in bulk. When a full rewrite is needed, each named entry is
 * staged through stageEntry and given a RegeneratedEntry source, and the snapshot's commit then
 * pulls the data. commit() renames the staged file over the lock's target; discard(), also run by
 * the destructor, unlinks it and lets the lock go.
 */
#include "archive_rewrite.h"

#include "archive_lock.h"
#include "archive_reader.h"
#include "archive_snapshot.h"
#include "archive_splice.h"
#include "atomic_file_write.h"
#include "content/error_reason.h"
#include "entry_writer.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace pelvano::content {

namespace {

// Each attempt draws a fresh temporary name. After 16 clashes in a row the loop gives up with
// EEXIST's text.
constexpr int kNameAttempts = 16;

// The one entry's data held during a write. libzip asks for an entry's size again after
// writing it, so the data stays until the next entry is made.
struct MadeEntry {
    // The title whose data is held; produce() compares against it to tell whether the data can be
    // reused.
    QString title;
    // Empty before anything is made and after regenerate fails for the held title.
    std::optional<QByteArray> data;
    // The first reason a write failed for.
    QString failure;
};

// A libzip source that asks for an entry's data only when the writer reaches the entry.
class RegeneratedEntry {
public:
    // On success the source owns the new object and frees it on ZIP_SOURCE_FREE. When libzip makes
    // no source, the object is deleted here instead.
    static zip_source_t* create(zip_t* zip, QString title,
                                const ArchiveRewrite::Regenerate& regenerate, MadeEntry* made) {
        auto* entry = new RegeneratedEntry(std::move(title), regenerate, made);
        zip_source_t* source = zip_source_function(zip, &dispatch, entry);
        if (!source)
            delete entry;
        return source;
    }

private:
    // regenerate_ is held by reference, so the Regenerate passed to write() must outlive every
    // source made from it.
    RegeneratedEntry(QString title, const ArchiveRewrite::Regenerate& regenerate, MadeEntry* made)
        : title_(std::move(title)), regenerate_(regenerate), made_(made) {
        zip_error_init(&error_);
    }
    ~RegeneratedEntry() { zip_error_fini(&error_); }

    static zip_int64_t dispatch(void* self, void* data, zip_uint64_t length,
                                zip_source_cmd_t command) {
        auto* entry = static_cast<RegeneratedEntry*>(self);
        // FREE is the last command a source gets; the object deletes itself and is not touched
        // afterwards.
        if (command != ZIP_SOURCE_FREE)
            return entry->handle(data, length, command);
        delete entry;
        return 0;
    }

    zip_int64_t handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
        // Opening rewinds and makes the data, or reuses it, so an open after a stat of the same
        // entry regenerates nothing.
        case ZIP_SOURCE_OPEN:
            position_ = 0;
            return produce() ? 0 : -1;
        case ZIP_SOURCE_READ:
            return read(data, length);
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT:
            return stat(data, length);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_SUPPORTS:
            // No seek command is listed, so the data is only read forward from position 0.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ,
                                                  ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    bool produce() {
        // libzip asks for stat and open of the same entry, so data held for this title is reused.
        if (made_->title == title_ && made_->data)
            return true;
        // Another title's data is dropped before regenerating, so at most one entry's bytes are
        // held at a time.
        made_->data.reset();
        made_->title = title_;
        QString reason;
        made_->data = regenerate_(title_, &reason);
        if (made_->data)
            return true;
        // Only the first failure reason is kept, and that is the one write() reports.
        if (made_->failure.isEmpty())
            made_->failure = reason;
        zip_error_set(&error_, ZIP_ER_READ, 0);
        return false;
    }

    // The size is known once the data is made, so the entry needs no ZIP64 fields.
    zip_int64_t stat(void* data, zip_uint64_t length) {
        // ZIP_SOURCE_GET_ARGS checks that length fits a zip_stat_t and sets error_ when it does
        // not.
        auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
        if (!st || !produce())
            return -1;
        zip_stat_init(st);
        st->size = zip_uint64_t(made_->data->size());
        // The entry's modification time is the moment it is written.
        st->mtime = std::time(nullptr);
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }

    zip_int64_t read(void* data, zip_uint64_t length) {
        // Once a later entry has replaced made_, a read for this title fails rather than returning
        // the other entry's bytes.
        if (made_->title != title_ || !made_->data) {
            zip_error_set(&error_, ZIP_ER_READ, 0);
            return -1;
        }
        const QByteArray& bytes = *made_->data;
        // At the end count is 0, which ends the data. For example, 10 bytes read with length 8
        // give 8, then 2, then 0.
        const qint64 count = qMin(qint64(length), qint64(bytes.size()) - position_);
        std::memcpy(data, bytes.constData() + position_, size_t(count));
        position_ += count;
        return count;
    }

    QString title_;
    const ArchiveRewrite::Regenerate& regenerate_;
    MadeEntry* made_;
    qint64 position_ = 0;
    zip_error_t error_{};
};

// The staged version starts as a second name of the archive's file, so staging copies
// nothing; where the file system has no links it starts as a copy. It is named as every
// temporary file beside the archive, so one that a killed writer left is removed as they are.
bool stageBeside(const QString& path, QString* stagedPath, QString* error) {
    // link() gives the archive's file a second name. A copy is tried only when the failure was not
    // a name clash. A clash retries with a new name, while any other error ends the loop with its
    // errno in the message.
    const QByteArray source = QFile::encodeName(path);
    int reason = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && reason == EEXIST; ++attempt) {
        const QString candidate = temporaryPathFor(path);
        if (::link(source.constData(), QFile::encodeName(candidate).constData()) == 0 ||
            (errno != EEXIST && QFile::copy(path, candidate))) {
            *stagedPath = candidate;
            return true;
        }
        reason = errno;
    }
    setError(error, QStringLiteral("A temporary file cannot be made beside %1: %2")
                        .arg(QDir::toNativeSeparators(path), systemErrorText(reason)));
    return false;
}

// The identity of the file at `path` as it is now; the caller holds its lock, so no writer
// changes it before the staged version is made from it.
std::optional<FileIdentity> currentVersion(const QString& path) {
    // O_NONBLOCK keeps the open from hanging on a FIFO. The descriptor serves only identityOf and
    // is closed at once.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    auto identity = identityOf(fd);
    ::close(fd);
    return identity;
}

} // namespace

ArchiveRewrite::ArchiveRewrite(QString path, std::unique_ptr<ArchiveLock> lock, QString stagedPath)
    : path_(std::move(path)), lock_(std::move(lock)), stagedPath_(std::move(stagedPath)) {}

ArchiveRewrite::~ArchiveRewrite() {
    discard();
}

std::unique_ptr<ArchiveRewrite> ArchiveRewrite::open(const QString& path, QString* error) {
    if (!QFile::exists(path)) {
        setError(error, QStringLiteral("%1 does not exist").arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    auto lock = ArchiveLock::acquire(path, error);
    if (!lock)
        return nullptr;
    // The identity is taken under the lock, before staging. When it cannot be read this is no
    // error; version() is then empty.
    std::optional<FileIdentity> version = currentVersion(lock->target());
    QString stagedPath;
    // Staging uses the lock's target, so for a symbolic link the staged file sits beside the final
    // target that the rename later replaces.
    if (!stageBeside(lock->target(), &stagedPath, error))
        return nullptr;
    // From here a failed step returns with rewrite destroyed, and its destructor unlinks the
    // staged file and drops the lock.
    std::unique_ptr<ArchiveRewrite> rewrite(new ArchiveRewrite(path, std::move(lock), stagedPath));
    rewrite->version_ = std::move(version);
    // The snapshot is used for writing and a separate reader for extract(), both on the staged
    // name. zip() is asked here so that a libzip failure shows at open rather than at write.
    rewrite->snapshot_ = ArchiveSnapshot::open(stagedPath, error);
    auto reader = rewrite->snapshot_ ? ArchiveReader::open(stagedPath, error) : std::nullopt;
    if (!reader || !rewrite->snapshot_->zip(error))
        return nullptr;
    rewrite->reader_ = std::make_unique<ArchiveReader>(std::move(*reader));
    return rewrite;
}

QStringList ArchiveRewrite::titles() const {
    return reader_ ? reader_->titles() : QStringList();
}

std::optional<QByteArray> ArchiveRewrite::extract(const QString& title,
                                                  const ArchivePassword& password, QString* error) {
    if (!reader_) {
        setError(error, QStringLiteral("The archive is no longer being rewritten"));
        return std::nullopt;
    }
    return reader_->extract(title, password, error);
}

bool ArchiveRewrite::write(const QStringList& titles, const ArchivePassword& password,
                           const Regenerate& regenerate, QString* error) {
    // write() runs once: the snapshot is gone after any outcome below.
    if (!snapshot_ || written_) {
        setError(error, QStringLiteral("The archive is no longer being rewritten"));
        return false;
    }
    ArchiveEdit edit;
    edit.regenerated = titles;
    edit.regenerate = regenerate;
    QString spliceFailure;
    switch (spliceArchive(*snapshot_, edit, password, &spliceFailure)) {
    case SpliceOutcome::Written:
    // Unchanged counts as written, so commit() still renames the staged name, whose content is
    // unchanged, over the archive.
    case SpliceOutcome::Unchanged:
        written_ = true;
        snapshot_.reset();
        return true;
    case SpliceOutcome::Failed:
        snapshot_.reset();
        setError(error, spliceFailure);
        return false;
    // Only NeedsRewrite falls through to the libzip path below.
    case SpliceOutcome::NeedsRewrite:
        break;
    }
    zip_t* zip = snapshot_->zip(error);
    if (!zip)
        return false;
    // The entries are staged by the one entry writer, with data to come, and then given the
    // source that makes their data when it is asked for.
    static const QByteArray kDataToCome;
    // The sources point at made, so it must live until snapshot_->commit below has run.
    MadeEntry made;
    QSet<QByteArray> rawNames;
    QSet<QString> staged;
    for (const QString& title : titles) {
        const QList<zip_uint64_t> indices = snapshot_->directory().indicesOf(title);
        // Titles absent from the archive and repeated titles are skipped; only the first entry of
        // a title is replaced.
        if (indices.isEmpty() || staged.contains(title))
            continue;
        staged.insert(title);
        const auto rawName =
            stageEntry(zip, snapshot_->directory(), title, kDataToCome, password, error);
        if (!rawName)
            return false;
        zip_source_t* source = RegeneratedEntry::create(zip, title, regenerate, &made);
        // zip_file_replace takes ownership of the source only on success, so on failure it is
        // freed here.
        if (!source || zip_file_replace(zip, indices.front(), source, 0) != 0) {
            if (source)
                zip_source_free(source);
            setError(error, QString::fromLocal8Bit(zip_strerror(zip)));
            return false;
        }
        // The stored name bytes of each replaced entry are gathered for the snapshot's commit.
        rawNames.insert(*rawName);
    }
    QString reason;
    written_ = snapshot_->commit(rawNames, &reason);
    snapshot_.reset();
    if (!written_)
        setError(error, made.failure.isEmpty() ? reason : made.failure);
    return written_;
}

bool ArchiveRewrite::commit(QString* error) {
    if (!written_) {
        setError(error, QStringLiteral("%1 has no new version to put in place")
                            .arg(QDir::toNativeSeparators(path_)));
        return false;
    }
    // The reader's hold on the staged file is closed before the rename.
    reader_.reset();
    // rename() replaces the lock's target in one step. For example, when path is a link to x.zip,
    // x.zip is replaced and the link is kept.
    if (std::rename(QFile::encodeName(stagedPath_).constData(),
                    QFile::encodeName(lock_->target()).constData()) != 0) {
        const int reason = errno;
        setError(error, QStringLiteral("%1 cannot be replaced: %2")
                            .arg(QDir::toNativeSeparators(path_), systemErrorText(reason)));
        // A failed rename drops the staged file and the lock, so this rewrite cannot be committed
        // again.
        discard();
        return false;
    }
    // The staged name is now the archive itself. Clearing it keeps discard() and the destructor
    // from unlinking the new archive.
    stagedPath_.clear();
    written_ = false;
    lock_.reset();
    return true;
}

void ArchiveRewrite::discard() {
    snapshot_.reset();
    reader_.reset();
    written_ = false;
    // Only the staged name is removed. Even when it was a hard link to the archive, the archive's
    // own name still holds the file.
    if (!stagedPath_.isEmpty())
        ::unlink(QFile::encodeName(stagedPath_).constData());
    stagedPath_.clear();
    // A second call finds nothing staged and no lock, so it does nothing.
    lock_.reset();
}

} // namespace pelvano::content
