/*
 * Chooses which of the three archive passwords an archive is read and written with, from fixed
 * archive names, the catalogue section that lists the archive and the section-to-role table.
 */
#include "password_roles.h"

#include "content/catalogue/catalogue.h"

#include <optional>

namespace pelvano::content {

namespace {

struct SectionPassword {
    Section section;
    PasswordRole role;
};

// Sections missing from this table get the start page password in contentPasswordRole.
constexpr SectionPassword kContentPasswords[] = {
    {Section::Tax, PasswordRole::TaxArchive},
    {Section::CompanyLaw, PasswordRole::SectionArchive},
    {Section::WorkingFiles, PasswordRole::SectionArchive},
    {Section::SocialSecurity, PasswordRole::StartPage},
    {Section::Accountancy, PasswordRole::StartPage},
};

// The reading section whose catalogue holds the archive; an editor may name one of another
// section in a window, and it is read and written with its own section's password.
std::optional<Section> owningSection(Section window, const QString& bareArchiveName) {
    // The window's own catalogue wins; only then are the reading sections tried, in
    // kReadingSections order, and the first that lists the name is taken.
    if (categoryByArchive(window, bareArchiveName))
        return window;
    for (const Section section : kReadingSections) {
        if (categoryByArchive(section, bareArchiveName))
            return section;
    }
    return std::nullopt;
}

} // namespace

PasswordRole contentPasswordRole(Section section) {
    for (const SectionPassword& row : kContentPasswords) {
        if (row.section == section)
            return row.role;
    }
    return PasswordRole::StartPage;
}

bool isStartPageArchive(const QString& bareArchiveName) {
    return bareArchiveName == QLatin1String(kStartPageArchive) ||
           bareArchiveName == QLatin1String(kSecondStartPageArchive);
}

// The start-page names and the working-files archive are settled before any catalogue lookup, and
// an archive no catalogue lists falls back to the window's own section.
PasswordRole archivePasswordRole(Section section, const QString& bareArchiveName) {
    if (isStartPageArchive(bareArchiveName))
        return PasswordRole::StartPage;
    if (bareArchiveName == QLatin1String(kWorkingFilesArchive))
        return PasswordRole::SectionArchive;
    return contentPasswordRole(owningSection(section, bareArchiveName).value_or(section));
}

} // namespace pelvano::content
