/*
 * Summarises an archive for update comparison from its central directory, taking each title's
 * uncompressed size and CRC without extracting anything. readArchiveContents then checks
 * readability by extracting all titles with the password in parallel. The titles are split
 * round-robin into one list per ideal thread, and each worker opens its own reader.
 * compareContents uses the directory's size and CRC to sort titles into added, changed and
 * removed.
 */
#include "archive_contents.h"

#include "content/archive/archive_directory.h"
#include "content/archive/archive_reader.h"
#include "content/archive/central_directory.h"
#include "content/archive/regular_file.h"
#include "content/archive/zip_layout.h"

#include <QSet>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace pelvano::update {

namespace {

// The titles of `titles` that do not read with the password through a reader of their own;
// nothing when the archive cannot be opened.
std::optional<QStringList> unreadableTitles(const QString& path, const QStringList& titles,
                                            const content::ArchivePassword& password) {
    // Each call opens its own reader, so the parallel workers in readArchiveContents never share
    // one.
    auto reader = content::ArchiveReader::open(path);
    if (!reader)
        return std::nullopt;
    QStringList unreadable;
    constexpr qsizetype kTogether = content::ArchiveReader::kEntriesTogether;
    // Titles are extracted kEntriesTogether at a time. If that were 3, seven titles would go in
    // batches 0 to 2, 3 to 5 and 6.
    for (qsizetype first = 0; first < titles.size(); first += kTogether) {
        const QStringList some = titles.mid(first, kTogether);
        const auto entries = reader->extractSeveral(some, password);
        for (qsizetype i = 0; i < some.size(); ++i) {
            // The i-th result belongs to some[i]. An empty result marks that title unreadable.
            if (!entries[std::size_t(i)])
                unreadable.append(some[i]);
        }
    }
    return unreadable;
}

} // namespace

std::optional<ArchiveContents> readArchiveDirectory(const QString& path, QString* error) {
    const auto file = content::openRegularFile(path, error);
    // With no value, the opener's own error stands. With a null handle, the archive is reported as
    // absent.
    if (!file || !*file) {
        if (file && error)
            *error = QStringLiteral("the archive does not exist");
        return std::nullopt;
    }
    const auto records = content::readCentralDirectory(**file);
    if (!records) {
        if (error)
            *error = QStringLiteral("the archive's directory cannot be read");
        return std::nullopt;
    }
    const content::ArchiveDirectory directory(*records);
    ArchiveContents contents;
    contents.titles = directory.titles();
    // Titles and records share index order: title i belongs to record i.
    for (std::size_t index = 0; index < records->size(); ++index) {
        const QString& title = contents.titles.at(qsizetype(index));
        const content::EntryPlace& place = (*records)[index].place;
        contents.entries.insert(title, {qint64(place.uncompressedSize), place.crc});
        // The encryption flag is read per record. Entries without it are listed in unencrypted,
        // separately from readability.
        if (!((*records)[index].place.flags & content::zip_layout::kEncryptedFlag))
            contents.unencrypted.append(title);
    }
    return contents;
}

std::optional<ArchiveContents>
readArchiveContents(const QString& path, const content::ArchivePassword& password, QString* error) {
    auto contents = readArchiveDirectory(path, error);
    if (!contents)
        return std::nullopt;
    // Decrypting and inflating is nearly all the work: one share of the titles for each core.
    const int shares = std::max(1, QThread::idealThreadCount());
    std::vector<QStringList> parts(static_cast<std::size_t>(shares));
    // Titles are dealt round-robin. With 4 shares, titles 0, 4, 8 and so on go to the first list,
    // and 1, 5, 9 and so on to the second.
    for (qsizetype i = 0; i < contents->titles.size(); ++i)
        parts[std::size_t(i % shares)].append(contents->titles.at(i));
    // blockingMapped waits for every share. A share whose archive could not be opened gives none.
    const auto unreadable = QtConcurrent::blockingMapped<std::vector<std::optional<QStringList>>>(
        parts, [&](const QStringList& titles) { return unreadableTitles(path, titles, password); });
    QSet<QString> failed;
    for (const auto& part : unreadable) {
        // One failed open fails the whole read, and the other shares' results are discarded.
        if (!part) {
            if (error)
                *error = QStringLiteral("the archive cannot be opened");
            return std::nullopt;
        }
        failed.unite(QSet<QString>(part->cbegin(), part->cend()));
    }
    // Walking the titles rather than the set keeps unreadable in archive order.
    for (const QString& title : std::as_const(contents->titles)) {
        if (failed.contains(title))
            contents->unreadable.append(title);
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
        // A title counts as changed only when its uncompressed size or CRC differs. Readability
        // plays no part in the comparison.
        if (old.size != now.size || old.crc != now.crc)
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
