#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <optional>

// A thin owner of an SQLite connection and its prepared statements.
namespace pelvano::search::index {

class Statement;

class Connection {
public:
    Connection() = default;
    // Opens (and with `create`, creates) the file; nothing, with SQLite's reason in *error.
    static std::optional<Connection> open(const QString& path, bool create, QString* error);
    ~Connection();
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    // Runs one or more statements without results; false leaves the reason in lastError().
    bool exec(const char* sql);
    Statement prepare(const char* sql);
    QString lastError() const;
    int lastErrorCode() const;

private:
    explicit Connection(sqlite3* db) : db_(db) {}
    sqlite3* db_ = nullptr;
};

// One prepared statement. Binding indices start at 1, column indices at 0.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return statement_ != nullptr; }
    void bind(int index, qint64 value);
    void bind(int index, const QString& text);
    // The bytes must outlive the step: they are not copied.
    void bindText(int index, const QByteArray& utf8);
    void bindBlob(int index, const QByteArray& bytes);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Steps once and resets: true when the statement ran to its end.
    bool run();
    void reset();

    qint64 integer(int column) const;
    QString text(int column) const;
    QByteArray blob(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace pelvano::search::index
