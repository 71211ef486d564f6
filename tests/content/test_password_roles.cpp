/*
 * Checks that archivePasswordRole picks the password role for an archive file name opened in a
 * section's window, and that contentPasswordRole gives the same role as an archive of no
 * catalogue. A table holds each section's content role and its category and favourites archive
 * names, and the data function expands it into rows. The rows cover a section's own archives, an
 * unknown name, the two start pages, a start page name in capitals, the working-files archive, and
 * every other section's category archive, which keeps that section's role whatever the window.
 */
#include "content/install/password_roles.h"

#include <QTest>

using namespace pelvano::content;

// QTest columns of these enum types need them declared as metatypes.
Q_DECLARE_METATYPE(Section)
Q_DECLARE_METATYPE(PasswordRole)

class PasswordRolesTest final : public QObject {
    Q_OBJECT

private slots:
    void archiveRoles_data() {
        QTest::addColumn<Section>("section");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<PasswordRole>("role");
        const struct {
            Section section;
            const char* name;
            PasswordRole content;
            const char* category;   // empty for none
            const char* favourites; // empty for none
        } sections[] = {
            {Section::Tax, "tax", PasswordRole::TaxArchive, "vukmd.dan", "populer.dan"},
            {Section::CompanyLaw, "company law", PasswordRole::SectionArchive, "as.dan",
             "populerS.dan"},
            {Section::SocialSecurity, "social security", PasswordRole::StartPage, "sskmd.dan",
             "populerSs.dan"},
            {Section::Accountancy, "accountancy", PasswordRole::StartPage, "smmmmd.dan",
             "populerM.dan"},
            {Section::WorkingFiles, "working files", PasswordRole::SectionArchive, "", ""},
        };
        for (const auto& row : sections) {
            // Working files has empty names, so it gets no category or favourites rows and is
            // skipped as an "other" archive below.
            if (*row.category != '\0') {
                QTest::addRow("%s: category", row.name)
                    << row.section << row.category << row.content;
                QTest::addRow("%s: favourites", row.name)
                    << row.section << row.favourites << row.content;
            }
            QTest::addRow("%s: archive of no catalogue", row.name)
                << row.section << "yeni.dan" << row.content;
            QTest::addRow("%s: start page", row.name)
                << row.section << "basla.dan" << PasswordRole::StartPage;
            QTest::addRow("%s: second start page", row.name)
                << row.section << "basla1.dan" << PasswordRole::StartPage;
            // "BASLA.dan" gets the section's content role, not StartPage, so the start page names
            // are matched with their case.
            QTest::addRow("%s: start page in capitals", row.name)
                << row.section << "BASLA.dan" << row.content;
            // "aa.dan" takes the SectionArchive role in every section's window.
            QTest::addRow("%s: working files", row.name)
                << row.section << "aa.dan" << PasswordRole::SectionArchive;
            // An editor may name an archive of another section in any window.
            for (const auto& other : sections) {
                // The address check skips the row itself, and the empty-name check skips working
                // files.
                if (&other != &row && *other.category != '\0')
                    QTest::addRow("%s: %s archive", row.name, other.name)
                        << row.section << other.category << other.content;
            }
        }
    }

    void archiveRoles() {
        QFETCH(Section, section);
        QFETCH(QString, archive);
        QFETCH(PasswordRole, role);
        QCOMPARE(archivePasswordRole(section, archive), role);
        // "yeni.dan" stands for an archive in no catalogue, whose role must equal the section's
        // content role.
        if (archive == QLatin1String("yeni.dan"))
            QCOMPARE(contentPasswordRole(section), role);
    }
};

QTEST_GUILESS_MAIN(PasswordRolesTest)
#include "test_password_roles.moc"
