#pragma once

#include "central_directory.h"

#include <QByteArrayList>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringList>

#include <zip.h>

#include <vector>

namespace pelvano::content {

// The entries of one archive file as its central directory lists them: titles decoded by the
// name rule, the name bytes as stored, and the lookup from title to libzip index. Titles are
// looked up here rather than through libzip, whose lookup converts names as CP437. Never
// changed once made, so one object serves every reader of the file on any thread.
class ArchiveDirectory {
public:
    ArchiveDirectory() = default;
    explicit ArchiveDirectory(const std::vector<CentralRecord>& records);

    const QStringList& titles() const { return titles_; }
    qsizetype size() const { return titles_.size(); }
    // Every entry of that title, in directory order (an archive made elsewhere may hold one
    // title twice).
    QList<zip_uint64_t> indicesOf(const QString& title) const;
    const QByteArray& rawName(zip_uint64_t index) const { return rawNames_.at(qsizetype(index)); }
    const EntryPlace& place(zip_uint64_t index) const { return places_.at(std::size_t(index)); }

private:
    QStringList titles_;
    QByteArrayList rawNames_;
    std::vector<EntryPlace> places_;
    QMultiHash<QString, zip_uint64_t> indices_;
};

} // namespace pelvano::content
