/*
 * Lists every archive a demo library holds with the password role it is read with: category
 * archives of four sections, then three working-files archives; also maps each role to the tool's
 * argument word.
 */
#include "demo_archives.h"

#include "content/catalogue/catalogue.h"
#include "content/install/password_roles.h"

using namespace pelvano::content;

QList<DemoArchive> demoArchives() {
    QList<DemoArchive> archives;
    for (const Section section :
         {Section::Tax, Section::CompanyLaw, Section::SocialSecurity, Section::Accountancy}) {
        for (const CategoryDescriptor& row : categories(section))
            archives.append({row.archiveName(), contentPasswordRole(section)});
    }
    for (const char* name : {kStartPageArchive, kSecondStartPageArchive, kWorkingFilesArchive}) {
        const QString archive = QString::fromLatin1(name);
        // Working-files archives get their role by name, unlike category archives, which share
        // their section's content role.
        archives.append({archive, archivePasswordRole(Section::WorkingFiles, archive)});
    }
    return archives;
}

QString roleArgument(PasswordRole role) {
    switch (role) {
    case PasswordRole::StartPage:
        return QStringLiteral("start");
    case PasswordRole::TaxArchive:
        return QStringLiteral("tax");
    case PasswordRole::SectionArchive:
        break;
    }
    return QStringLiteral("section");
}
