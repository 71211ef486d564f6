#include "content/password_roles.h"

#include <QTest>

using namespace pelvano::content;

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
        } sections[] = {
            {Section::Tax, "tax", PasswordRole::TaxArchive},
            {Section::CompanyLaw, "company law", PasswordRole::SectionArchive},
            {Section::SocialSecurity, "social security", PasswordRole::StartPage},
            {Section::Accountancy, "accountancy", PasswordRole::StartPage},
            {Section::WorkingFiles, "working files", PasswordRole::SectionArchive},
        };
        for (const auto& row : sections) {
            QTest::addRow("%s: category", row.name) << row.section << "vukmd.dan" << row.content;
            QTest::addRow("%s: favourites", row.name)
                << row.section << "populer.dan" << row.content;
            QTest::addRow("%s: start page", row.name)
                << row.section << "basla.dan" << PasswordRole::StartPage;
            QTest::addRow("%s: second start page", row.name)
                << row.section << "basla1.dan" << PasswordRole::StartPage;
            QTest::addRow("%s: start page in capitals", row.name)
                << row.section << "BASLA.dan" << row.content;
            QTest::addRow("%s: working files", row.name)
                << row.section << "aa.dan" << PasswordRole::SectionArchive;
        }
    }

    void archiveRoles() {
        QFETCH(Section, section);
        QFETCH(QString, archive);
        QFETCH(PasswordRole, role);
        QCOMPARE(archivePasswordRole(section, archive), role);
        if (archive == QLatin1String("vukmd.dan"))
            QCOMPARE(contentPasswordRole(section), role);
    }
};

QTEST_GUILESS_MAIN(PasswordRolesTest)
#include "test_password_roles.moc"
