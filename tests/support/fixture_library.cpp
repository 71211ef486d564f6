/*
 * Builds a temporary program folder for reading tests. The constructor writes installation
 * settings from one fixed set of values and an encrypted start page archive. It also keeps
 * InstallSettings built from those same values, so the passwords writeArchive uses are the ones a
 * reader finds on disk. context() hands out pointers into this object's own members, so the
 * library must outlive every window given them.
 */
#include "support/fixture_library.h"

#include "content/archive/content_archive.h"
#include "content/codepage/codepage.h"

#include <QFile>
#include <QTest>

namespace pelvano::testing {
namespace {

content::InstallSettings::Values fixtureValues() {
    return {
        .startPagePassword = QStringLiteral("mavi deniz 42 x"),
        .taxArchivePassword = QStringLiteral("Ab3dEf7h Kl9mNp2qRs Tu4vWx6yZa1"),
        .sectionArchivePassword = QStringLiteral("Qw2eRt5y Ui8oPa3sD Fg6hJk9lZx4cV"),
        .updateBaseAddress = QStringLiteral("http://localhost/"),
        .bannerText = QString::fromUtf8(FixtureLibrary::kBanner),
        .bannerTextWithPhone = QString::fromUtf8(FixtureLibrary::kBannerWithPhone),
        .rightsLine = QStringLiteral("Tüm hakları saklıdır"),
        .webAddressLine = QStringLiteral("www.example.com"),
        .telephoneLine = QStringLiteral("0212 000 00 00"),
    };
}

} // namespace

FixtureLibrary::FixtureLibrary()
    : settings_(content::InstallSettings::fromValues(fixtureValues())) {
    QVERIFY(dir_.isValid());
    QVERIFY(content::InstallSettings::write(dir_.path(), fixtureValues()));
    // The start page text goes into basla.dan in code page 1254, encrypted under the StartPage
    // password.
    writeArchive(QStringLiteral("basla.dan"), content::PasswordRole::StartPage,
                 {{QStringLiteral("basla"), content::toCp1254(QString::fromUtf8(kStartPageText))}});
}

reading::SectionContext FixtureLibrary::context() {
    return {
        .programFolder = dir_.path(),
        .settings = &settings_,
        .navigator = &navigator,
        .dialogs = &dialogs,
        .notices = &notices,
    };
}

void FixtureLibrary::writeArchive(const QString& name, content::PasswordRole role,
                                  const Entries& entries) {
    content::ContentArchive archive(dir_.path());
    QVERIFY(archive.openArchive(name));
    // The archive name is printed when adding fails, so the failing fixture can be told apart.
    QVERIFY2(archive.addEntries(entries, settings_.password(role)), qPrintable(name));
}

void FixtureLibrary::writeDamagedArchive(const QString& name) {
    QFile file(dir_.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Plain text under an archive's name, so opening it as a ZIP fails.
    file.write("Bu bir ZIP dosyası değil.\n");
}

QByteArray fixtureDocument(const QString& archive, const QString& title) {
    // The text "Belge archive / title" is converted to code page 1254, in which each Turkish
    // letter is one byte.
    return content::toCp1254(QStringLiteral("Belge %1 / %2").arg(archive, title));
}

} // namespace pelvano::testing
