/*
 * Wraps an SQLite connection and its prepared statements so each handle is released by its owner's
 * destructor. A Connection is opened read-write without SQLite's own mutex, so it must not be used
 * from two threads at once. Extended result codes are turned on. Each Statement keeps the raw
 * handle it was prepared on. A failed prepare leaves the Statement invalid, and step then returns
 * SQLITE_MISUSE.
 */
#include "sqlite_handle.h"

#include <utility>

namespace pelvano::search::index {

std::optional<Connection> Connection::open(const QString& path, bool create, QString* error) {
    sqlite3* db = nullptr;
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        sqlite3_close(db);
        return std::nullopt;
    }
    // With extended codes on, lastErrorCode gives the detailed variant of an error rather than
    // only its primary code.
    sqlite3_extended_result_codes(db, 1);
    return Connection(db);
}

Connection::~Connection() {
    // close_v2 defers the actual close until every statement on the handle is finalized. A
    // moved-from or default Connection holds null, which closes nothing.
    sqlite3_close_v2(db_);
}

Connection::Connection(Connection&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    // The previous handle passes to `other` and is closed when `other` is destroyed.
    std::swap(db_, other.db_);
    return *this;
}

bool Connection::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement Connection::prepare(const char* sql) {
    return Statement(db_, sql);
}

QString Connection::lastError() const {
    return QString::fromUtf8(sqlite3_errmsg(db_));
}

int Connection::lastErrorCode() const {
    return sqlite3_extended_errcode(db_);
}

Statement::Statement(sqlite3* db, const char* sql) {
    // -1 reads the SQL up to its terminating NUL; PERSISTENT tells SQLite the statement will be
    // reused many times.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

void Statement::bind(int index, qint64 value) {
    sqlite3_bind_int64(statement_, index, value);
}

void Statement::bind(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // TRANSIENT makes SQLite copy the bytes, because `utf8` dies on return; bindText instead binds
    // without copying.
    sqlite3_bind_text(statement_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::bindText(int index, const QByteArray& utf8) {
    sqlite3_bind_text(statement_, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
}

void Statement::bindBlob(int index, const QByteArray& bytes) {
    sqlite3_bind_blob(statement_, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

int Statement::step() {
    return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE;
}

bool Statement::run() {
    const int code = step();
    // Resetting after the step lets the statement run again, but it also clears every binding, so
    // each run must bind again.
    reset();
    return code == SQLITE_DONE;
}

void Statement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

qint64 Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

QString Statement::text(int column) const {
    // Reading the text before asking for the byte count gives the length of the converted text.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(statement_, column));
}

QByteArray Statement::blob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return QByteArray(bytes, sqlite3_column_bytes(statement_, column));
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

} // namespace pelvano::search::index
