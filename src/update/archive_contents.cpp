/*
 * Summarises an archive by extracting every title with the password and recording its size and a
 * hash of its bytes, then compares two such summaries. A title that fails to extract keeps a
 * default Entry and is also listed as unreadable. compareContents reports titles new in `after`,
 * titles whose size or hash differ, and titles gone from `before`. With no `before`, every title
 * counts as added.
 */
#include "update/archive_contents.h"

#include "content/archive_reader.h"

namespace pelvano::update {

std::optional<ArchiveContents>
readArchiveContents(const QString& path, const content::ArchivePassword& password, QString* error) {
    auto reader = content::ArchiveReader::open(path, error);
    if (!reader)
        return std::nullopt;
    ArchiveContents contents;
    contents.titles = reader->titles();
    for (const QString& title : std::as_const(contents.titles)) {
        ArchiveContents::Entry entry;
        if (const std::optional<QByteArray> bytes = reader->extract(title, password)) {
            entry.size = bytes->size();
            // The hash uses the fixed seed 0, so equal bytes give equal hashes in any two
            // summaries.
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
        // A negative size in `before` always counts as changed, whatever `after` holds.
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
