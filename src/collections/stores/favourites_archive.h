#pragma once

#include "content/archive/archive_password.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelvano::content {
class ContentArchive;
}

namespace pelvano::collections {

// The entry that explains a favourites archive; it is delivered with the archive, never
// removed one by one and kept when all favourites go.
QString favouritesDescriptionName();

// The name a favourite is stored under: the list header, " - ", the title, untouched.
QString favouriteName(const QString& listHeader, const QString& title);

// A reading window's favourites archive ("Popüler") in the program folder, written through
// the window's archive object with the window's own password. Every change is one rewrite
// of the file through a temporary file: a failure or a crash leaves the old file.
class FavouritesArchive {
public:
    FavouritesArchive(content::ContentArchive& archive, QString fileName,
                      content::ArchivePassword password);

    const QString& fileName() const { return fileName_; }

    // Whether the archive can be read now (a missing file reads as empty).
    bool isReadable();
    // Adds the document or replaces the favourite of that name; a missing archive is
    // created. A damaged archive or a name the archive cannot hold is refused.
    bool add(const QString& name, const QByteArray& document, QString* error = nullptr);
    // Removes one favourite; the description entry is refused.
    bool remove(const QString& name, QString* error = nullptr);
    // Leaves the description entry alone in the archive, its stored bytes untouched, and
    // returns its document. Without a readable description nothing changes.
    std::optional<QByteArray> keepOnlyDescription(QString* error = nullptr);

private:
    bool open(QString* error);

    content::ContentArchive& archive_;
    QString fileName_;
    content::ArchivePassword password_;
};

} // namespace pelvano::collections
