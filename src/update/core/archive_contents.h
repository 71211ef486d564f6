#pragma once

#include "content/archive/archive_password.h"
#include "update_report.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelvano::update {

// What an archive holds, as far as a comparison of two copies needs: each title with the size
// and a hash of its extracted bytes.
struct ArchiveContents {
    struct Entry {
        qint64 size = -1; // -1: the entry could not be extracted
        size_t hash = 0;
    };
    QStringList titles; // in directory order
    QHash<QString, Entry> entries;
    QStringList unreadable;  // titles that did not extract with the password (or failed the CRC)
    QStringList unencrypted; // titles stored without encryption, which any password "opens"
};

// Reads every entry of the archive at `path` with the password. Nothing, with *error saying
// why, when the file is not a readable archive.
std::optional<ArchiveContents>
readArchiveContents(const QString& path, const content::ArchivePassword& password, QString* error);

// Titles added, removed and changed from `before` to `after`; without `before` every title
// is added.
TitleChanges compareContents(const ArchiveContents* before, const ArchiveContents& after);

} // namespace pelvano::update
