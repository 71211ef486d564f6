#pragma once

#include "archive_password.h"
#include "zip_crypto.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace pelvano::content {

class ArchiveSnapshot;

// Read-only access to one content archive for one thread: each worker opens a reader of its
// own (its own file handle and libzip handle), never shared. The archive's directory (titles,
// name bytes, lookup) is shared between all readers and windows that open the same version of
// the same file, so opening an unchanged archive again does not read its directory again; a
// file replaced or rewritten since is read anew.
class ArchiveReader {
public:
    // The archive at `path`. A missing (or empty) file is an archive without entries; a file
    // whose directory cannot be read gives nothing, with the reason in *error.
    static std::optional<ArchiveReader> open(const QString& path, QString* error = nullptr);
    // The archive `bareName` in `folder`; a name with a folder part is refused, so the name
    // never leads out of the folder.
    static std::optional<ArchiveReader> openInFolder(const QString& folder, const QString& bareName,
                                                     QString* error = nullptr);
    ~ArchiveReader();
    ArchiveReader(ArchiveReader&& other) noexcept;
    ArchiveReader& operator=(ArchiveReader&& other) noexcept;

    // The path as given.
    const QString& path() const;
    // Entry names in central-directory order, decoded by the name rule (hosts 0, 6 and 11
    // with version 50: code page 857; UTF-8 flag: UTF-8; otherwise code page 1254).
    QStringList titles() const;
    bool contains(const QString& title) const;
    // The entry's bytes, or nothing when the entry is absent, the password is wrong or the
    // data is damaged (the CRC is checked). The output never exceeds the entry's declared
    // size, and an entry past the bounds of readEntry (entry_reader.h), or declaring more
    // than maxSize, counts as damaged and is not inflated.
    std::optional<QByteArray> extract(const QString& title, const ArchivePassword& password,
                                      QString* error = nullptr,
                                      qint64 maxSize = std::numeric_limits<qint64>::max());
    // extract() of each title, in order, for less processor time: the entries are decrypted
    // together (decryptTogether in zip_crypto.h). A reader of many entries hands it
    // kEntriesTogether titles at a time.
    static constexpr qsizetype kEntriesTogether = qsizetype(kDecryptLanes);
    std::vector<std::optional<QByteArray>> extractSeveral(const QStringList& titles,
                                                          const ArchivePassword& password);
    // The size the entry declares for its data; nothing when it is absent or unreadable.
    std::optional<qint64> declaredSize(const QString& title);

    // True when both read the same version of the file at the same path.
    bool readsSameFileAs(const ArchiveReader& other) const;

private:
    explicit ArchiveReader(std::unique_ptr<ArchiveSnapshot> snapshot);
    std::optional<QByteArray> readThroughLibzip(const QString& title, quint64 index,
                                                const ArchivePassword& password, quint64 limit,
                                                QString* error = nullptr);

    std::unique_ptr<ArchiveSnapshot> snapshot_;
};

} // namespace pelvano::content
