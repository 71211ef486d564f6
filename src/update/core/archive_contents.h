#pragma once

#include "content/archive/archive_password.h"
#include "update_report.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelvano::update {

// What an archive holds, as far as a comparison of two copies needs: each title with the size
// and CRC-32 of its data as the directory records them.
struct ArchiveContents {
    struct Entry {
        qint64 size = -1;
        quint32 crc = 0;
    };
    QStringList titles; // in directory order
    QHash<QString, Entry> entries;
    QStringList unreadable;  // titles that did not extract with the password (or failed the CRC)
    QStringList unencrypted; // titles stored without encryption, which any password "opens"
};

// The directory's account of the archive at `path`, no entry read: `unreadable` stays empty.
// Nothing, with *error saying why, when the file is not a readable archive.
std::optional<ArchiveContents> readArchiveDirectory(const QString& path, QString* error);

// The same, with every entry also read with the password (on every core); those that do not
// read are `unreadable`.
std::optional<ArchiveContents>
readArchiveContents(const QString& path, const content::ArchivePassword& password, QString* error);

// Titles added, removed and changed from `before` to `after`; without `before` every title
// is added.
TitleChanges compareContents(const ArchiveContents* before, const ArchiveContents& after);

} // namespace pelvano::update
