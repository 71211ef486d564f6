#include "content/catalogue/catalogue.h"
#include "content/install/password_roles.h"
#include "content/install/update_file_role.h"

#include <QTest>

using namespace pelvano::content;

class UpdateFileRoleTest : public QObject {
    Q_OBJECT
private slots:
    void everyListedArchiveHasTheRoleOfItsSection();
    void roles_data();
    void roles();
};

// The one section whose rows hold a name decides; a name held by sections of different
// passwords would make the lookup depend on the order it asks them in.
void UpdateFileRoleTest::everyListedArchiveHasTheRoleOfItsSection() {
    for (const char* name : updateFileList()) {
        const QString archive = QString::fromLatin1(name);
        QVERIFY2(updateFilePasswordRole(archive), name);
        QList<PasswordRole> roles;
        for (const Section section :
             {Section::Tax, Section::CompanyLaw, Section::SocialSecurity, Section::Accountancy}) {
            if (categoryByArchive(section, archive))
                roles << contentPasswordRole(section);
        }
        for (const PasswordRole role : roles)
            QVERIFY2(role == *updateFilePasswordRole(archive), name);
    }
}

void UpdateFileRoleTest::roles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role"); // -1: none
    QTest::newRow("start page") << "basla.dan" << int(PasswordRole::StartPage);
    QTest::newRow("tax") << "vukmd.dan" << int(PasswordRole::TaxArchive);
    QTest::newRow("company law") << "as.dan" << int(PasswordRole::SectionArchive);
    QTest::newRow("social security") << "sskmd.dan" << int(PasswordRole::StartPage);
    QTest::newRow("accountancy") << "smmmmd.dan" << int(PasswordRole::StartPage);
    QTest::newRow("working files") << "aa.dan" << -1;
    QTest::newRow("unknown") << "yok.dan" << -1;
}

void UpdateFileRoleTest::roles() {
    QFETCH(QString, name);
    QFETCH(int, role);
    const std::optional<PasswordRole> found = updateFilePasswordRole(name);
    QCOMPARE(found ? int(*found) : -1, role);
}

QTEST_GUILESS_MAIN(UpdateFileRoleTest)
#include "test_update_file_role.moc"
