/*
 * Validates working-file names and keeps the working files in one content archive opened by a
 * fixed name through the shared ContentArchive. Each public method first opens that archive, then
 * lists, tests, adds or deletes entries, and on failure copies the archive's error text into the
 * caller's error string. store checks the name before opening anything, so a refused name never
 * touches the file. Only store passes the password, and list returns the names sorted into title
 * order.
 */
#include "working_files_archive.h"

#include "content/archive/content_archive.h"
#include "content/catalogue/title_order.h"
#include "content/codepage/codepage.h"
#include "content/error_reason.h"
#include "content/install/password_roles.h"

#include <algorithm>

namespace pelvano::collections {
namespace {

QString archiveName() {
    return QString::fromLatin1(content::kWorkingFilesArchive);
}

} // namespace

std::optional<QString> workingFileNameProblem(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("The name is empty.");
    if (name.contains(QLatin1Char('/')))
        return QStringLiteral("A name cannot contain \"/\".");
    // The checks run in order and only the first problem found is reported; for example, "a/b"
    // with a control character gets the "/" message.
    if (std::ranges::any_of(name, [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("A name cannot contain control characters.");
    if (!content::isCp1254(name))
        return QStringLiteral("The name has characters outside code page 1254.");
    return std::nullopt;
}

QString cannotCreateFileText(const QString& name, const QString& reason) {
    return QStringLiteral("Cannot create file \"%1\". %2").arg(name, reason);
}

WorkingFilesArchive::WorkingFilesArchive(content::ContentArchive& archive,
                                         content::ArchivePassword password)
    : archive_(archive), password_(std::move(password)) {}

bool WorkingFilesArchive::open(QString* error) {
    if (archive_.openArchive(archiveName()))
        return true;
    content::setError(error, archive_.errorString());
    return false;
}

std::optional<QStringList> WorkingFilesArchive::list() {
    // The archive is opened without an error pointer, so a failure shows only as nullopt and its
    // reason is dropped.
    if (!open(nullptr))
        return std::nullopt;
    QStringList names = archive_.listEntries();
    content::sortTitles(names);
    return names;
}

bool WorkingFilesArchive::contains(const QString& name) {
    // An archive that cannot be opened reads as not containing the name.
    return open(nullptr) && archive_.contains(name);
}

bool WorkingFilesArchive::store(const QString& name, const QByteArray& document, QString* error) {
    if (const std::optional<QString> problem = workingFileNameProblem(name)) {
        content::setError(error, *problem);
        return false;
    }
    // When open fails it has already set the error, and the line below sets it again from the
    // archive's error text.
    if (open(error) && archive_.addEntry(name, document, password_))
        return true;
    content::setError(error, archive_.errorString());
    return false;
}

bool WorkingFilesArchive::remove(const QString& name, QString* error) {
    if (open(error) && archive_.deleteEntries({name}))
        return true;
    content::setError(error, archive_.errorString());
    return false;
}

} // namespace pelvano::collections
