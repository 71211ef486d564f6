#include "archive_contents.h"

#include "content/archive/archive_directory.h"
#include "content/archive/archive_reader.h"
#include "content/archive/central_directory.h"
#include "content/archive/regular_file.h"

namespace pelvano::update {

namespace {

constexpr quint16 kEncryptedFlag = 0x0001;

// The titles whose directory record does not mark them encrypted; nothing when the directory
// cannot be read.
std::optional<QStringList> unencryptedTitles(const QString& path) {
    const auto file = content::openRegularFile(path);
    if (!file || !*file)
        return std::nullopt;
    const auto records = content::readCentralDirectory(**file);
    if (!records)
        return std::nullopt;
    const content::ArchiveDirectory directory(*records);
    QStringList titles;
    for (size_t index = 0; index < records->size(); ++index) {
        if (!((*records)[index].flags & kEncryptedFlag))
            titles.append(directory.titles().at(qsizetype(index)));
    }
    return titles;
}

} // namespace

std::optional<ArchiveContents>
readArchiveContents(const QString& path, const content::ArchivePassword& password, QString* error) {
    auto reader = content::ArchiveReader::open(path, error);
    if (!reader)
        return std::nullopt;
    std::optional<QStringList> unencrypted = unencryptedTitles(path);
    if (!unencrypted) {
        if (error)
            *error = QStringLiteral("the archive's directory cannot be read");
        return std::nullopt;
    }
    ArchiveContents contents;
    contents.titles = reader->titles();
    contents.unencrypted = std::move(*unencrypted);
    for (const QString& title : std::as_const(contents.titles)) {
        ArchiveContents::Entry entry;
        if (const std::optional<QByteArray> bytes = reader->extract(title, password)) {
            entry.size = bytes->size();
            entry.hash = qHash(*bytes, 0);
        } else {
            contents.unreadable.append(title);
        }
        contents.entries.insert(title, entry);
    }
    return contents;
}

TitleChanges compareContents(const ArchiveContents* before, const ArchiveContents& after) {
    TitleChanges changes;
    for (const QString& title : after.titles) {
        if (!before || !before->entries.contains(title)) {
            changes.added.append(title);
            continue;
        }
        const ArchiveContents::Entry old = before->entries.value(title);
        const ArchiveContents::Entry now = after.entries.value(title);
        if (old.size < 0 || old.size != now.size || old.hash != now.hash)
            changes.changed.append(title);
    }
    if (before) {
        for (const QString& title : before->titles) {
            if (!after.entries.contains(title))
                changes.removed.append(title);
        }
    }
    return changes;
}

} // namespace pelvano::update
