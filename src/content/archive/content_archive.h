#pragma once

#include "archive_password.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pelvano::content {

// One content archive (.dan): a ZIP file of flat entries named by document title,
// Deflate level 9 (stored for the usual already-compressed suffixes), traditional PKWARE
// encryption on every entry written. Each window owns one object; it is not shared
// between threads (worker threads open an ArchiveReader each). Entries are only ever
// extracted into memory.
class ContentArchive {
public:
    explicit ContentArchive(QString programFolder);
    ~ContentArchive();
    ContentArchive(const ContentArchive&) = delete;
    ContentArchive& operator=(const ContentArchive&) = delete;

    // Makes programFolder/bareName the open archive and reads its central directory, unless
    // this or another object has read that version of the file already. Opening the version
    // already open keeps everything as it is. A missing (or empty) file is an open, empty
    // archive; a file whose directory cannot be read leaves no archive open and returns
    // false, as does a name with a folder part.
    bool openArchive(const QString& bareName);
    // The same for a path given in full (the command-line tool).
    bool openPath(const QString& path);

    bool isOpen() const;
    // Full path of the open archive; empty when none is open.
    QString path() const;

    // Entry names in central-directory order, decoded by the name rule (hosts 0, 6 and
    // 11 with version 50: code page 857; UTF-8 flag: UTF-8; otherwise code page 1254).
    QStringList listEntries() const;
    bool contains(const QString& name) const;

    // The entry's bytes, or nothing when the entry is absent, the password is wrong or
    // the data is damaged. The output never exceeds the entry's declared size, and an entry
    // past the archive layer's bounds (entry_reader.h), or declaring more than maxSize, counts
    // as damaged and is not inflated.
    std::optional<QByteArray> extractEntry(const QString& name, const ArchivePassword& password,
                                           qint64 maxSize = std::numeric_limits<qint64>::max());
    // The size the entry declares for its data, read without inflating it; nothing when the
    // entry is absent or no archive is open.
    std::optional<qint64> entrySize(const QString& name);

    // Adds or replaces the entry, encrypted with the password; creates a missing file.
    // The name is stored as code page 1254 bytes, so a name with characters outside it is
    // refused, as is an empty password. The archive file is rewritten through a temporary
    // file, so a failure leaves it as it was. Returns false on failure; errorString() says
    // why. Afterwards the archive is open again as written.
    bool addEntry(const QString& name, const QByteArray& data, const ArchivePassword& password);
    // Several entries in one rewrite of the archive.
    bool addEntries(const std::vector<std::pair<QString, QByteArray>>& entries,
                    const ArchivePassword& password);
    // Removes the named entries; needs no password. Names not present are ignored. An
    // archive left without entries is removed, which reads back as an empty archive.
    bool deleteEntries(const QStringList& names);

    // True while an operation of this object is running (guards re-entrant reads).
    bool isBusy() const;
    // The archive layer's own words for the last failure.
    QString errorString() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace pelvano::content
