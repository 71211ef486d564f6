#pragma once

#include "content/archive_file_source.h"

#include <QByteArrayList>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <zip.h>

#include <memory>
#include <optional>

namespace pelvano::content {

// One reading of an archive file: libzip's handle over it and the entries' titles in
// directory order, decoded by the name rule, each with its libzip index. Titles are
// looked up here rather than through libzip, whose lookup converts names as CP437.
class ArchiveSnapshot {
public:
    // Nothing, and the reason in `error`, when the file exists but holds no readable
    // directory. A missing file is a snapshot without entries.
    static std::unique_ptr<ArchiveSnapshot> open(const QString& path, QString& error);
    ~ArchiveSnapshot();
    ArchiveSnapshot(const ArchiveSnapshot&) = delete;
    ArchiveSnapshot& operator=(const ArchiveSnapshot&) = delete;

    const QStringList& names() const { return names_; }
    // Every entry of that title, in directory order (an archive made elsewhere may hold
    // one title twice).
    QList<zip_uint64_t> indicesOf(const QString& name) const;
    // The name bytes as stored.
    const QByteArray& rawName(zip_uint64_t index) const { return rawNames_.at(qsizetype(index)); }
    zip_t* zip() const { return zip_; }

    // Writes the changes made through zip() into the file, first clearing the UTF-8 flag
    // that libzip sets on some of the raw names given. The snapshot is spent either way.
    bool commit(const QSet<QByteArray>& rawNamesWritten, QString& error);

private:
    ArchiveSnapshot(zip_t* zip, ArchiveFileSource* source, QStringList names,
                    QByteArrayList rawNames);

    zip_t* zip_;
    ArchiveFileSource* source_;
    QStringList names_;
    QByteArrayList rawNames_;
    QMultiHash<QString, zip_uint64_t> indices_;
};

} // namespace pelvano::content
