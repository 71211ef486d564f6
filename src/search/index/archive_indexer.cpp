/*
 * Brings one archive's rows in the search index up to date with its central directory, inside a
 * single immediate transaction. refreshArchive returns early when the file identity matches its
 * record. Otherwise it reads the archive's stamp, orders the listed titles and plans against the
 * stored rows: reusable rows are kept and moved when needed, the others dropped, and the remaining
 * titles read. Documents are read in batches on a background task, one batch ahead of the writes.
 * New vocabulary words go into a local set and join the writer's known words only after a
 * successful commit.
 */
#include "archive_indexer.h"

#include "archive_record.h"
#include "archive_stamp.h"
#include "document_text.h"

#include "content/catalogue/title_order.h"

#include <QDir>
#include <QHash>

#include <future>
#include <vector>

namespace pelvano::search::index {
namespace {

// Documents read ahead while the previous batch is written: enough to keep the readers
// busy, little enough to keep memory to a few megabytes.
constexpr qsizetype kBatch = 128;

// One entries row as read back. readable is set only for rows that were stored with text, and only
// those rows have a texts row and full-text words.
struct StoredRow {
    qint64 id = 0;
    qint64 position = 0;
    QString title;
    QByteArray stamp;
    bool readable = false;
};

class Transaction {
public:
    // open_ is true only when BEGIN IMMEDIATE succeeded. That statement takes SQLite's write lock
    // at once, so later writes in the refresh do not wait to acquire it.
    explicit Transaction(Connection& db) : db_(db), open_(db.exec("BEGIN IMMEDIATE")) {}
    // Any return before a successful commit rolls everything back, so a failed or stopped refresh
    // leaves the archive's rows as they were.
    ~Transaction() {
        if (open_)
            db_.exec("ROLLBACK");
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool isOpen() const { return open_; }
    bool commit() {
        // A failed COMMIT leaves open_ true, so the destructor still issues the rollback.
        open_ = !db_.exec("COMMIT");
        return !open_;
    }

private:
    Connection& db_;
    bool open_;
};

std::vector<StoredRow> storedRows(Connection& db, const QString& archive) {
    // Ordered by position, so that plan meets rows sharing a title in their stored order and
    // reuses the earliest suitable one.
    Statement read(db.handle(), "SELECT id, position, title, stamp, readable "
                                "FROM entries WHERE archive = ?1 ORDER BY position");
    read.bind(1, archive);
    std::vector<StoredRow> rows;
    while (read.step() == SQLITE_ROW)
        rows.push_back(
            {read.integer(0), read.integer(1), read.text(2), read.blob(3), read.integer(4) != 0});
    return rows;
}

// The statements one refresh writes with.
class RowWriter {
public:
    explicit RowWriter(Connection& db) : db_(db) {}

    // The full-text 'delete' command needs the exact text that was indexed, so the stored text is
    // read and unpacked first. A row that is not readable has no words, so only its texts and
    // entries rows are deleted.
    bool drop(const StoredRow& row) {
        if (row.readable) {
            readText_.bind(1, row.id);
            if (readText_.step() != SQLITE_ROW)
                return readText_.reset(), false;
            const QByteArray text = unpackText(readText_.blob(0));
            readText_.reset();
            unindex_.bind(1, row.id);
            unindex_.bindText(2, text);
            if (!unindex_.run())
                return false;
        }
        removeText_.bind(1, row.id);
        remove_.bind(1, row.id);
        return removeText_.run() && remove_.run();
    }

    bool move(qint64 id, qint64 position) {
        move_.bind(1, position);
        move_.bind(2, id);
        return move_.run();
    }

    bool add(const QString& archive, qint64 position, const QString& title, const QByteArray& stamp,
             const IndexedDocument& document) {
        insert_.bind(1, archive);
        insert_.bind(2, position);
        insert_.bind(3, title);
        insert_.bindBlob(4, stamp);
        insert_.bind(5, qint64(document.text.has_value()));
        if (!insert_.run())
            return false;
        if (!document.text)
            return true;
        // The new entries id also becomes the id of the texts row and the rowid of the full-text
        // row, which ties the three tables together.
        const qint64 id = sqlite3_last_insert_rowid(db_.handle());
        insertText_.bind(1, id);
        insertText_.bindBlob(2, document.packed);
        index_.bind(1, id);
        index_.bindText(2, *document.text);
        return insertText_.run() && index_.run();
    }

private:
    Connection& db_;
    Statement readText_{db_.handle(), "SELECT text FROM texts WHERE id = ?1"};
    Statement unindex_{db_.handle(),
                       "INSERT INTO words(words, rowid, body) VALUES ('delete', ?1, ?2)"};
    Statement remove_{db_.handle(), "DELETE FROM entries WHERE id = ?1"};
    Statement removeText_{db_.handle(), "DELETE FROM texts WHERE id = ?1"};
    Statement move_{db_.handle(), "UPDATE entries SET position = ?1 WHERE id = ?2"};
    Statement insert_{db_.handle(),
                      "INSERT INTO entries(archive, position, title, stamp, readable) "
                      "VALUES (?1, ?2, ?3, ?4, ?5)"};
    Statement insertText_{db_.handle(), "INSERT INTO texts(id, text) VALUES (?1, ?2)"};
    Statement index_{db_.handle(), "INSERT INTO words(rowid, body) VALUES (?1, ?2)"};
};

// What to do with each listed title: keep a stored row (moved to its new place) or read it.
struct RefreshPlan {
    std::vector<std::pair<qint64, qint64>> moves; // id, new position
    std::vector<StoredRow> drops;
    QStringList reads;
    std::vector<qint64> readPositions;
};

// Example: stored A@0, B@1, A@2, listed A, C, A, B, all stamps equal. The first A reuses A@0 in
// place. C is read for position 1. The second A reuses A@2, already at 2. B@1 moves to 3. Nothing
// is dropped.
RefreshPlan plan(const std::vector<StoredRow>& stored, const QStringList& listed,
                 const QHash<QString, QByteArray>& stamps) {
    QHash<QString, QList<std::size_t>> byTitle;
    for (std::size_t i = 0; i < stored.size(); ++i)
        byTitle[stored[i].title].append(i);
    std::vector<bool> kept(stored.size(), false);
    RefreshPlan result;
    for (qsizetype position = 0; position < listed.size(); ++position) {
        const QString& title = listed.at(position);
        QList<std::size_t>& candidates = byTitle[title];
        const auto reusable = std::find_if(candidates.begin(), candidates.end(), [&](auto i) {
            // A row that was not readable, or whose stamp changed, is never reused, so its title
            // is read again.
            return stored[i].readable && stored[i].stamp == stamps.value(title);
        });
        if (reusable == candidates.end()) {
            result.reads.append(title);
            result.readPositions.push_back(position);
            continue;
        }
        kept[*reusable] = true;
        if (stored[*reusable].position != position)
            result.moves.emplace_back(stored[*reusable].id, position);
        candidates.erase(reusable);
    }
    // Every stored row no listed title claimed is dropped, including extra rows for a title listed
    // fewer times than it was stored.
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (!kept[i])
            result.drops.push_back(stored[i]);
    }
    return result;
}

ArchiveRefreshResult storageError(Connection& db) {
    return {{}, RefreshError::Storage, db.lastError(), db.lastErrorCode()};
}

// Adds the words the vocabulary may lack; they become known only once the transaction
// commits. False when the table cannot be written.
bool addWords(IndexWriter& writer, const WordSet& words, WordSet& added) {
    // INSERT OR IGNORE leaves words already in the table untouched. The added set keeps a word
    // from being inserted twice within this refresh, since known stays unchanged until the commit.
    Statement insert(writer.db.handle(), "INSERT OR IGNORE INTO vocabulary(word) VALUES (?1)");
    for (const QByteArray& word : words) {
        if (writer.known.contains(word) || added.contains(word))
            continue;
        insert.bindText(1, word);
        if (!insert.run())
            return false;
        added.insert(word);
    }
    return true;
}

} // namespace

ArchiveRefreshResult refreshArchive(IndexWriter& indexWriter, const QString& folder,
                                    const IndexedArchive& archive,
                                    const content::ArchivePassword& password,
                                    const std::atomic_bool* stop) {
    Connection& db = indexWriter.db;
    WordSet added;
    const QString path = QDir(folder).filePath(archive.name);
    // An unchanged file identity skips the refresh without opening the archive.
    if (matchesRecord(readArchiveRecord(db, archive.name), fileIdentity(path)))
        return {};
    QString reason;
    const std::optional<ArchiveStamp> stamp = readArchiveStamp(path, &reason);
    if (!stamp)
        return {{}, RefreshError::Unreadable, reason};
    Transaction transaction(db);
    if (!transaction.isOpen())
        return storageError(db);
    // Positions follow the order returned by orderCategoryTitles, not the order in the directory.
    const QStringList listed = content::orderCategoryTitles(stamp->titles, archive.order).titles;
    const RefreshPlan work = plan(storedRows(db, archive.name), listed, stamp->entries);
    RowWriter writer(db);
    for (const StoredRow& row : work.drops) {
        if (!writer.drop(row))
            return storageError(db);
    }
    for (const auto& [id, position] : work.moves) {
        if (!writer.move(id, position))
            return storageError(db);
    }
    // The task captures locals by reference. Every return taken after a read has started waits for
    // that read first, so they outlive it.
    const auto readBatch = [&](qsizetype from) {
        return std::async(std::launch::async, [&, from] {
            return readDocumentBatch(folder, archive.name, password, work.reads.mid(from, kBatch));
        });
    };
    std::future<DocumentBatch> ahead;
    if (!work.reads.isEmpty())
        ahead = readBatch(0);
    // Example with 300 reads: the batch at 0 starts before the loop. At 0 its result is taken and
    // the batch at 128 started, and at 128 the batch at 256 is started. At 256 the last result is
    // taken and no further batch starts, as 384 is not below 300.
    for (qsizetype from = 0; from < work.reads.size(); from += kBatch) {
        const DocumentBatch batch = ahead.get();
        if (from + kBatch < work.reads.size())
            ahead = readBatch(from + kBatch);
        // Checked after a batch arrives, so on a stop none of that batch is written and the
        // rollback also undoes the drops and moves.
        if (stop && stop->load()) {
            if (ahead.valid())
                ahead.wait();
            return {{}, RefreshError::Stopped, QString()};
        }
        for (std::size_t i = 0; i < batch.documents.size(); ++i) {
            const qsizetype at = from + qsizetype(i);
            const QString& title = work.reads.at(at);
            if (!writer.add(archive.name, work.readPositions[std::size_t(at)], title,
                            stamp->entries.value(title), batch.documents[i])) {
                if (ahead.valid())
                    ahead.wait();
                return storageError(db);
            }
        }
        if (!addWords(indexWriter, batch.words, added)) {
            if (ahead.valid())
                ahead.wait();
            return storageError(db);
        }
    }
    // A stamp without a file identity, or a file not modified recently, is recorded as trusted, so
    // isArchiveFresh accepts it on identity alone. Otherwise it compares the directory as well.
    const bool trusted =
        !stamp->file || !stamp->file->isRecentAt(content::systemClockNanoseconds());
    if (!writeArchiveRecord(db, archive.name, {stamp->file, trusted}) || !transaction.commit())
        return storageError(db);
    // Only after a successful commit do the new words join known, since before it a rollback would
    // still take them out of the table.
    indexWriter.known.unite(added);
    // changed is false when the archive was reread but every row stayed in place, as for a file
    // whose identity changed but whose entries did not.
    const bool changed = !work.reads.isEmpty() || !work.drops.empty() || !work.moves.empty();
    return {{changed, int(work.reads.size()), int(work.drops.size())}, RefreshError::None, {}};
}

} // namespace pelvano::search::index
