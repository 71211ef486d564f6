/*
 * Maps a section, or a section and an archive's bare name, to the password role that opens it.
 * Start-page and working-files archive names decide before the section does. Otherwise the
 * section's row in kContentPasswords gives the role.
 */
#include "content/password_roles.h"

namespace pelvano::content {

namespace {

struct SectionPassword {
    Section section;
    PasswordRole role;
};

constexpr SectionPassword kContentPasswords[] = {
    {Section::Tax, PasswordRole::TaxArchive},
    {Section::CompanyLaw, PasswordRole::SectionArchive},
    {Section::WorkingFiles, PasswordRole::SectionArchive},
    {Section::SocialSecurity, PasswordRole::StartPage},
    {Section::Accountancy, PasswordRole::StartPage},
};

} // namespace

PasswordRole contentPasswordRole(Section section) {
    for (const SectionPassword& row : kContentPasswords) {
        if (row.section == section)
            return row.role;
    }
    // A section missing from the table falls back to the start-page password.
    return PasswordRole::StartPage;
}

bool isStartPageArchive(const QString& bareArchiveName) {
    return bareArchiveName == QLatin1String(kStartPageArchive) ||
           bareArchiveName == QLatin1String(kSecondStartPageArchive);
}

PasswordRole archivePasswordRole(Section section, const QString& bareArchiveName) {
    if (isStartPageArchive(bareArchiveName))
        return PasswordRole::StartPage;
    // Tested after the start-page names, so those names keep StartPage in any section.
    if (bareArchiveName == QLatin1String(kWorkingFilesArchive))
        return PasswordRole::SectionArchive;
    return contentPasswordRole(section);
}

} // namespace pelvano::content
