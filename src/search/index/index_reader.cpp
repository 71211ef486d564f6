/*
 * Answers searches from the index inside one read transaction. find plans the terms against the
 * vocabulary through words and keeps only the archives isFresh confirms. It reads the candidate
 * entries, either full-text hits or every entry, and may check each text again against the folded
 * terms. It then adds the unreadable entries and sorts each archive's titles by position. Any read
 * error turns the whole answer into nothing.
 */
#include "index_reader.h"

#include "archive_freshness.h"
#include "document_text.h"
#include "term_plan.h"

#include "content/codepage/text_folding.h"

#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace pelvano::search::index {
namespace {

using Placed = std::vector<std::pair<qint64, QString>>; // position, title

// One read transaction: every statement inside sees the same committed state.
class ReadSnapshot {
public:
    // BEGIN only opens the transaction; in WAL mode the snapshot is taken at the first read and
    // held until COMMIT.
    explicit ReadSnapshot(Connection& db) : db_(db), open_(db.exec("BEGIN")) {}
    // COMMIT runs only when BEGIN succeeded. The statements in find are declared after the
    // snapshot, so they are finalised before it commits.
    ~ReadSnapshot() {
        if (open_)
            db_.exec("COMMIT");
    }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;
    bool isOpen() const { return open_; }

private:
    Connection& db_;
    bool open_;
};

QStringList inListOrder(Placed placed) {
    // Positions 7, 2 and 5 give their titles in the order 2, 5, 7.
    std::sort(placed.begin(), placed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList titles;
    for (auto& [position, title] : placed)
        titles.append(std::move(title));
    return titles;
}

bool passesCheck(const QByteArray& packed, const QStringList& check, MatchMode mode) {
    // The stored text is unpacked and folded before it is matched.
    QString text = QString::fromUtf8(unpackText(packed));
    content::foldInPlace(text);
    return matchesTerms(text, check, mode);
}

} // namespace

std::optional<IndexReader> IndexReader::open(const IndexFile& file, QString* error) {
    auto db = openIndex(file, OpenMode::Read, error);
    if (!db)
        return std::nullopt;
    return IndexReader(std::move(*db), file.programFolder);
}

IndexReader::IndexReader(Connection db, QString programFolder)
    : db_(std::move(db)), programFolder_(std::move(programFolder)) {}

bool IndexReader::isFresh(const QString& archive) {
    return isArchiveFresh(db_, programFolder_, archive);
}

std::optional<QHash<QString, ArchiveAnswer>>
IndexReader::find(const QStringList& archives, const QStringList& terms, MatchMode mode) {
    ReadSnapshot snapshot(db_);
    if (!snapshot.isOpen())
        return std::nullopt;
    bool vocabularyRead = true;
    const std::optional<TermPlan> plan =
        planTerms(terms, mode, [&](const QString& piece, WordMatch how, int limit) {
            return words(piece, how, limit, &vocabularyRead);
        });
    // vocabularyRead is false when a vocabulary read failed, even if planning still gave a plan;
    // the index then cannot answer.
    if (!plan || !vocabularyRead)
        return std::nullopt;
    QHash<QString, ArchiveAnswer> answers;
    for (const QString& archive : archives) {
        // Each fresh archive gets an entry even if nothing matches, so an empty answer is told
        // apart from an absent one, which means the archive must be scanned.
        if (isFresh(archive))
            answers.insert(archive, {});
    }
    if (answers.isEmpty())
        return answers;

    QHash<QString, Placed> found;
    if (!plan->nothingMatches) {
        // Without a match expression every entry is a candidate; with one, only the full-text hits
        // are read, and the texts are joined only when there is a check.
        const bool lookup = !plan->match.isEmpty();
        const bool check = !plan->check.isEmpty();
        // The texts are read only for the candidates that are checked.
        Statement rows(db_.handle(),
                       !lookup ? "SELECT e.archive, e.position, e.title, t.text "
                                 "FROM entries e JOIN texts t ON t.id = e.id"
                       : check ? "SELECT e.archive, e.position, e.title, t.text "
                                 "FROM entries e JOIN texts t ON t.id = e.id WHERE e.id IN "
                                 "(SELECT rowid FROM words WHERE words MATCH ?1)"
                               : "SELECT archive, position, title FROM entries WHERE id IN "
                                 "(SELECT rowid FROM words WHERE words MATCH ?1)");
        if (lookup)
            rows.bind(1, plan->match);
        int code = SQLITE_ROW;
        while ((code = rows.step()) == SQLITE_ROW) {
            const QString archive = rows.text(0);
            // Rows of archives that are stale or not asked for are skipped.
            if (!answers.contains(archive))
                continue;
            if (check && !passesCheck(rows.blob(3), plan->check, plan->checkMode))
                continue;
            found[archive].emplace_back(rows.integer(1), rows.text(2));
        }
        if (code != SQLITE_DONE)
            return std::nullopt;
    }
    // Ordered by archive and position, so each archive's unreadable list comes out in list order.
    Statement unreadable(db_.handle(), "SELECT archive, title FROM entries "
                                       "WHERE readable = 0 ORDER BY archive, position");
    int code = SQLITE_ROW;
    while ((code = unreadable.step()) == SQLITE_ROW) {
        const auto answer = answers.find(unreadable.text(0));
        if (answer != answers.end())
            answer->unreadable.append(unreadable.text(1));
    }
    if (code != SQLITE_DONE)
        return std::nullopt;
    for (auto placed = found.begin(); placed != found.end(); ++placed)
        answers[placed.key()].found = inListOrder(std::move(placed.value()));
    return answers;
}

std::optional<QStringList> IndexReader::words(const QString& piece, WordMatch how, int limit,
                                              bool* readable) {
    Statement read(db_.handle(),
                   how == WordMatch::Containing
                       ? "SELECT word FROM vocabulary WHERE instr(word, ?1) > 0 LIMIT ?2"
                       : "SELECT word FROM vocabulary WHERE substr(word, -length(?1)) = ?1 "
                         "LIMIT ?2");
    read.bind(1, piece);
    // One row more than the limit is asked for. With limit 50, a 51st word shows the piece matches
    // too many words, and nothing is returned. qint64 keeps limit + 1 from overflowing.
    read.bind(2, qint64(limit) + 1);
    QStringList found;
    int code = SQLITE_ROW;
    while ((code = read.step()) == SQLITE_ROW)
        found.append(read.text(0));
    // A read error still returns the words read so far; the flag makes find answer nothing.
    if (code != SQLITE_DONE)
        *readable = false;
    if (found.size() > limit)
        return std::nullopt;
    return found;
}

std::optional<QString> IndexReader::text(const QString& archive, const QString& title) {
    // If a title occurs more than once in the archive, the first by position is read; nothing is
    // returned also when the read fails.
    Statement read(db_.handle(), "SELECT t.text FROM entries e JOIN texts t ON t.id = e.id "
                                 "WHERE e.archive = ?1 AND e.title = ?2 "
                                 "ORDER BY e.position LIMIT 1");
    read.bind(1, archive);
    read.bind(2, title);
    if (read.step() != SQLITE_ROW)
        return std::nullopt;
    return QString::fromUtf8(unpackText(read.blob(0)));
}

} // namespace pelvano::search::index
