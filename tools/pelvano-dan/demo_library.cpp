/*
 * Builds or refreshes a demo library folder. prepareLibrary makes the folder and settles its
 * install settings. Then runDemo writes every reading section's archives, the two start-page
 * archives, the working files and the help page, and it stops at the first failure. Each archive
 * is encrypted with the password its role gets from the settings. In a folder that already held
 * settings, any existing favourites and working-files archives are kept; every other archive is
 * overwritten.
 */
#include "demo_library.h"

#include "archive_access.h"
#include "demo_documents.h"
#include "demo_pages.h"
#include "demo_settings.h"

#include "content/catalogue/catalogue.h"
#include "content/install/password_roles.h"
#include "content/install/saved_file.h"

#include <QDir>
#include <QFile>

namespace pelvano::tool {

namespace {

using content::InstallSettings;
using content::kReadingSections;
using content::Section;

constexpr const char* kHelpFile = "pelvano.html";
constexpr const char* kFavouritesDescription = "Açıklama";
constexpr const char* kAnnouncementsEntry = "Duyurular";

// Every write step shares this. The settings hold the passwords, so they must be loaded or created
// before any archive is written.
struct DemoLibrary {
    QDir folder;
    InstallSettings settings;
    bool keepsCollections = false; // the folder already was a library

    // Replaces the archive whether or not it already exists.
    bool write(const QString& archive, ArchiveEntries entries, content::PasswordRole role) const {
        return writeWholeArchive(folder.filePath(archive), std::move(entries),
                                 settings.password(role));
    }
    // The user's own archives survive a rerun over an existing library.
    bool writeCollection(const QString& archive, ArchiveEntries entries,
                         content::PasswordRole role) const {
        // Leaving an existing archive in place counts as success.
        if (keepsCollections && folder.exists(archive))
            return true;
        return write(archive, std::move(entries), role);
    }
};

std::optional<DemoLibrary> prepareLibrary(const QString& path) {
    DemoLibrary library{QDir(path), {}, false};
    // mkpath also returns true for a folder that already exists, so a rerun goes on to the
    // settings check.
    if (!QDir().mkpath(path)) {
        printError(QStringLiteral("Could not make the folder \"%1\".").arg(path));
        return std::nullopt;
    }
    // An existing settings file marks the folder as a library. Its passwords are kept so they
    // still match the archives kept from before.
    if (QFile::exists(library.folder.filePath(QString::fromLatin1(InstallSettings::kFileName)))) {
        QString problem;
        auto settings = InstallSettings::load(path, &problem);
        if (!settings) {
            printError(problem);
            return std::nullopt;
        }
        library.settings = std::move(*settings);
        library.keepsCollections = true;
        return library;
    }
    // A new library gets fresh settings, and they are written to disk before any archive.
    const InstallSettings::Values values = newDemoSettings();
    QString problem;
    if (!InstallSettings::write(path, values, &problem)) {
        printError(problem);
        return std::nullopt;
    }
    library.settings = InstallSettings::fromValues(values);
    return library;
}

// The description, then the first document of the section's first category as a favourite
// named the way the section window names one.
ArchiveEntries favouritesEntries(Section section) {
    ArchiveEntries entries{{QString::fromUtf8(kFavouritesDescription), favouritesDescription()}};
    const content::CategoryDescriptor& first = content::categories(section).front();
    // Builds the first category's whole document list, then uses only its first entry.
    auto [title, document] = categoryDocuments(first).front();
    // Names the favourite "header - title", e.g. the category heading, then " - ", then the
    // document title.
    entries.emplace_back(first.headerText() + QStringLiteral(" - ") + title, document);
    return entries;
}

bool writeSection(const DemoLibrary& library, Section section) {
    const content::PasswordRole role = content::contentPasswordRole(section);
    // Favourites rows get the description and one sample favourite; every other row gets its
    // category's generated documents.
    for (const content::CategoryDescriptor& row : content::categories(section)) {
        const bool written =
            row.favourites
                ? library.writeCollection(row.archiveName(), favouritesEntries(section), role)
                : library.write(row.archiveName(), categoryDocuments(row), role);
        // Archives written before a failure stay on disk.
        if (!written)
            return false;
    }
    return true;
}

bool writeStartPagesAndWorkingFiles(const DemoLibrary& library) {
    using content::PasswordRole;
    const QString workingFiles = QString::fromLatin1(content::kWorkingFilesArchive);
    // The && chain stops at the first failed write, so later archives are not attempted.
    return library.write(QString::fromLatin1(content::kStartPageArchive),
                         {{QString::fromLatin1(content::kStartPageEntry), startPage()}},
                         PasswordRole::StartPage) &&
           library.write(QString::fromLatin1(content::kSecondStartPageArchive),
                         {{QString::fromLatin1(kAnnouncementsEntry), announcementsPage()}},
                         PasswordRole::StartPage) &&
           library.writeCollection(
               workingFiles,
               {{QStringLiteral("Kira Sözleşmesi Örneği"), leaseContractSample()},
                {QStringLiteral("Müşteri Görüşme Notları"), meetingNotesSample()}},
               content::archivePasswordRole(Section::WorkingFiles, workingFiles));
}

bool writeHelp(const DemoLibrary& library) {
    // Read from the embedded Qt resource and copied byte for byte into the library folder.
    QFile source(QStringLiteral(":/demo/pelvano.html"));
    QString reason;
    // Both failure paths leave their text in reason for the one message below.
    if (!source.open(QIODevice::ReadOnly))
        reason = source.errorString();
    else if (content::saveWholeFile(library.folder.filePath(QString::fromLatin1(kHelpFile)),
                                    source.readAll(), &reason))
        return true;
    printError(QStringLiteral("Could not write the help file: %1").arg(reason));
    return false;
}

} // namespace

ExitStatus runDemo(const Invocation& invocation) {
    const std::optional<DemoLibrary> library = prepareLibrary(invocation.operands.at(0));
    if (!library)
        return Failure;
    for (const Section section : kReadingSections) {
        if (!writeSection(*library, section))
            return Failure;
    }
    // The help page is written only if all archives succeeded.
    return writeStartPagesAndWorkingFiles(*library) && writeHelp(*library) ? Success : Failure;
}

} // namespace pelvano::tool
