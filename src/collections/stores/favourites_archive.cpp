/*
 * Wraps a ContentArchive holding favourites, each an entry named from its list header and title,
 * beside one description entry that is never removed. Every call that writes opens the file first
 * through open, which reports the archive's error and stops the call when the file cannot be read.
 * keepOnlyDescription reads the description's content, deletes every other entry and returns that
 * content.
 */
#include "favourites_archive.h"

#include "content/archive/content_archive.h"
#include "content/error_reason.h"

namespace pelvano::collections {

QString favouritesDescriptionName() {
    return QStringLiteral("Açıklama");
}

QString favouriteName(const QString& listHeader, const QString& title) {
    // Example: header "A" and title "B" give the entry name "A - B".
    return listHeader + QStringLiteral(" - ") + title;
}

FavouritesArchive::FavouritesArchive(content::ContentArchive& archive, QString fileName,
                                     content::ArchivePassword password)
    : archive_(archive), fileName_(std::move(fileName)), password_(std::move(password)) {}

bool FavouritesArchive::isReadable() {
    // The same open as open(), without reporting an error.
    return archive_.openArchive(fileName_);
}

// A file that cannot be read is never written over: it may still hold the user's favourites.
bool FavouritesArchive::open(QString* error) {
    if (archive_.openArchive(fileName_))
        return true;
    content::setError(error, archive_.errorString());
    return false;
}

bool FavouritesArchive::add(const QString& name, const QByteArray& document, QString* error) {
    if (!open(error))
        return false;
    // Each entry is written under the password given at construction.
    if (archive_.addEntry(name, document, password_))
        return true;
    content::setError(error, archive_.errorString());
    return false;
}

bool FavouritesArchive::remove(const QString& name, QString* error) {
    // The description entry is refused before the file is opened.
    if (name == favouritesDescriptionName()) {
        content::setError(error, QStringLiteral("The description entry is never removed"));
        return false;
    }
    if (open(error) && archive_.deleteEntries({name}))
        return true;
    content::setError(error, archive_.errorString());
    return false;
}

std::optional<QByteArray> FavouritesArchive::keepOnlyDescription(QString* error) {
    if (!open(error))
        return std::nullopt;
    const QString description = favouritesDescriptionName();
    if (!archive_.contains(description)) {
        content::setError(error,
                          QStringLiteral("The archive has no \"%1\" entry").arg(description));
        return std::nullopt;
    }
    // The description is read before anything is deleted, so a failed read leaves every entry in
    // place.
    std::optional<QByteArray> document = archive_.extractEntry(description, password_);
    if (!document) {
        content::setError(error, archive_.errorString());
        return std::nullopt;
    }
    QStringList others = archive_.listEntries();
    // What remains is every other entry; it is empty when the description is the only one.
    others.removeAll(description);
    if (!archive_.deleteEntries(others)) {
        content::setError(error, archive_.errorString());
        return std::nullopt;
    }
    return document;
}

} // namespace pelvano::collections
