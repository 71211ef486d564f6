#include "index_database.h"

#include "fold_tokenizer.h"
#include "index_location.h"
#include "search/log.h"

#include <QFile>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvano::search::index {
namespace {

// Raised whenever the tables or the meaning of what they hold change.
constexpr const char* kSchemaVersion = "2";
constexpr int kBusyMilliseconds = 10'000;

// `vocabulary` holds every word of every indexed document (and perhaps words no document
// holds any more). The texts of readable entries live in a table of their own, so that the
// entries' rows stay small for the queries that go through many of them. `trusted` is 0 when the
// file was modified so shortly before it was indexed that a later change could keep its time: its
// identity alone then proves nothing.
constexpr const char* kSchema = R"(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE archives(name TEXT PRIMARY KEY, present INTEGER NOT NULL, device INTEGER,
                      inode INTEGER, size INTEGER, modified INTEGER, trusted INTEGER);
CREATE TABLE entries(id INTEGER PRIMARY KEY, archive TEXT NOT NULL, position INTEGER NOT NULL,
                     title TEXT NOT NULL, stamp BLOB NOT NULL, readable INTEGER NOT NULL);
CREATE TABLE texts(id INTEGER PRIMARY KEY, text BLOB NOT NULL);
CREATE INDEX entries_by_archive ON entries(archive, position);
CREATE TABLE vocabulary(word TEXT PRIMARY KEY) WITHOUT ROWID;
CREATE VIRTUAL TABLE words USING fts5(body, content='', columnsize=0,
                                      tokenize='pelvano_fold');
)";

// The folding comes from the Qt build's character tables; a different Qt may fold a few
// characters otherwise, and the old text could no longer be deleted from the index.
QString foldingVersion() {
    return QString::fromLatin1(qVersion());
}

QString metaValue(Connection& db, const char* key) {
    Statement read(db.handle(), "SELECT value FROM meta WHERE key = ?1");
    read.bind(1, QString::fromLatin1(key));
    return read.step() == SQLITE_ROW ? read.text(0) : QString();
}

bool isOurs(Connection& db, const QString& folder) {
    return metaValue(db, "schema") == QLatin1String(kSchemaVersion) &&
           metaValue(db, "folder") == folder && metaValue(db, "folding") == foldingVersion();
}

bool isEmptyDatabase(Connection& db) {
    Statement count(db.handle(), "SELECT count(*) FROM sqlite_schema");
    return count.step() == SQLITE_ROW && count.integer(0) == 0;
}

bool createSchema(Connection& db, const QString& folder) {
    if (!db.exec("BEGIN IMMEDIATE") || !db.exec(kSchema))
        return db.exec("ROLLBACK"), false;
    Statement put(db.handle(), "INSERT INTO meta(key, value) VALUES (?1, ?2)");
    const std::pair<const char*, QString> values[] = {
        {"schema", QString::fromLatin1(kSchemaVersion)},
        {"folder", folder},
        {"folding", foldingVersion()}};
    for (const auto& [key, value] : values) {
        put.bind(1, QString::fromLatin1(key));
        put.bind(2, value);
        if (!put.run())
            return db.exec("ROLLBACK"), false;
    }
    return db.exec("COMMIT");
}

// The file is made owner-only before SQLite first opens it; its journal files take its mode.
bool makeOwnerOnly(const QString& path, QString* error) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool ok = fd >= 0 && ::fchmod(fd, 0600) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        *error = QStringLiteral("Could not make %1").arg(path);
    return ok;
}

std::optional<Connection> connect(const QString& path, bool write, QString* error) {
    auto db = Connection::open(path, false, error);
    if (!db)
        return std::nullopt;
    if (!registerFoldTokenizer(db->handle())) {
        *error = QStringLiteral("This SQLite has no FTS5");
        return std::nullopt;
    }
    sqlite3_busy_timeout(db->handle(), kBusyMilliseconds);
    if (write && !db->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL")) {
        *error = db->lastError();
        return std::nullopt;
    }
    return db;
}

// Moves a damaged or foreign index out of the way, keeping the last one set aside for a look.
void setAside(const QString& path, const QString& why) {
    qCWarning(lcSearch) << "Full-text index set aside and rebuilt:" << path << why;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QString from = path + QLatin1String(suffix);
        const QString to = path + QLatin1String(".set-aside") + QLatin1String(suffix);
        QFile::remove(to);
        if (QFile::exists(from) && !QFile::rename(from, to))
            QFile::remove(from);
    }
}

} // namespace

QString IndexFile::path() const {
    return indexFilePath(cacheFolder, programFolder);
}

std::optional<Connection> openIndex(const IndexFile& file, OpenMode mode, QString* error) {
    const QString path = file.path();
    const QString folder = canonicalFolder(file.programFolder);
    const bool write = mode == OpenMode::Write;
    if (!write && !QFile::exists(path)) {
        *error = QStringLiteral("No index yet");
        return std::nullopt;
    }
    if (write && (!prepareIndexFolder(file.cacheFolder, error) || !makeOwnerOnly(path, error)))
        return std::nullopt;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto db = connect(path, write, error);
        if (db && isOurs(*db, folder))
            return db;
        if (!write) {
            if (db)
                *error = QStringLiteral("The index is of another version or library");
            return std::nullopt;
        }
        if (db && isEmptyDatabase(*db)) {
            if (createSchema(*db, folder))
                return db;
            *error = db->lastError();
            return std::nullopt;
        }
        const QString why = db ? QStringLiteral("(another version or library)") : *error;
        db.reset();
        setAside(path, why);
        if (!makeOwnerOnly(path, error))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace pelvano::search::index
