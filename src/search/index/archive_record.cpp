/*
 * Stores one row per archive name in the archives table and turns it back into an ArchiveRecord,
 * and decides from a stored row and the identity read now whether an archive needs a look.
 * writeArchiveRecord replaces any earlier row for the same name.
 */
#include "archive_record.h"

namespace pelvano::search::index {

std::optional<ArchiveRecord> readArchiveRecord(Connection& db, const QString& archive) {
    Statement read(db.handle(), "SELECT present, device, inode, size, modified, trusted "
                                "FROM archives WHERE name = ?1");
    read.bind(1, archive);
    if (read.step() != SQLITE_ROW)
        return std::nullopt;
    ArchiveRecord record;
    record.trusted = read.integer(5) != 0;
    // A zero present column means no file was recorded, so file stays empty even though the
    // identity columns hold zeros.
    if (read.integer(0) != 0)
        record.file = content::FileIdentity{quint64(read.integer(1)), quint64(read.integer(2)),
                                            read.integer(3), read.integer(4)};
    return record;
}

bool writeArchiveRecord(Connection& db, const QString& archive, const ArchiveRecord& record) {
    Statement write(db.handle(),
                    "INSERT OR REPLACE INTO archives(name, present, device, inode, size, "
                    "modified, trusted) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    // With no file, zeros fill the identity columns and present is written as 0; readArchiveRecord
    // relies on present alone to restore the empty file.
    const content::FileIdentity file = record.file.value_or(content::FileIdentity{});
    write.bind(1, archive);
    write.bind(2, qint64(record.file.has_value()));
    write.bind(3, qint64(file.device));
    write.bind(4, qint64(file.inode));
    write.bind(5, file.size);
    write.bind(6, file.modifiedNanoseconds);
    write.bind(7, qint64(record.trusted));
    return write.run();
}

bool matchesRecord(const std::optional<ArchiveRecord>& record,
                   const std::optional<content::FileIdentity>& now) {
    // An untrusted row never matches, even with equal identities; a record without a file matches
    // when there is still no file, since two empty optionals compare equal.
    return record && record->trusted && record->file == now;
}

} // namespace pelvano::search::index
