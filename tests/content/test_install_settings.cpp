#include "content/codepage.h"
#include "content/install_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using pelvano::content::InstallSettings;
using pelvano::content::PasswordRole;

namespace {

InstallSettings::Values sampleValues() {
    InstallSettings::Values values;
    values.startPagePassword = QStringLiteral("örnek kitap 24");
    values.taxArchivePassword = QStringLiteral("Dm7kV2xq Pt4Lw9Rz2k Hs6Nb3Qy8Ja");
    values.sectionArchivePassword = QStringLiteral("Sx3Fq8Lm Kd5Wr2Tn7 Bv9Hc4Jp6Zg1Y");
    values.updateBaseAddress = QStringLiteral("http://127.0.0.1:8088");
    values.bannerText = QStringLiteral("Nivora Yazılım");
    values.bannerTextWithPhone = QStringLiteral("Nivora Yazılım  Tel: 0212 555 01 01");
    values.rightsLine = QStringLiteral("Tüm hakları saklıdır.");
    values.webAddressLine = QStringLiteral("www.nivora.example");
    values.telephoneLine = QStringLiteral("Tel: 0212 555 01 01");
    return values;
}

QString settingsPath(const QTemporaryDir& folder) {
    return folder.filePath(QString::fromLatin1(InstallSettings::kFileName));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void verifyNoPassword(const QString& error) {
    const InstallSettings::Values values = sampleValues();
    for (const QString& password :
         {values.startPagePassword, values.taxArchivePassword, values.sectionArchivePassword}) {
        // Short groups such as the two digits may occur in a temporary path by chance.
        for (const QString& group : password.split(u' ')) {
            if (group.size() > 3)
                QVERIFY2(!error.contains(group), qPrintable(error));
        }
    }
}

} // namespace

class InstallSettingsTest final : public QObject {
    Q_OBJECT

private slots:
    void writtenSettingsLoadBack() {
        QTemporaryDir folder;
        const InstallSettings::Values values = sampleValues();
        QVERIFY(InstallSettings::write(folder.path(), values));
        QString error;
        const auto settings = InstallSettings::load(folder.path(), &error);
        QVERIFY2(settings, qPrintable(error));
        QCOMPARE(settings->password(PasswordRole::StartPage).bytes(),
                 QByteArray("\xF6rnek kitap 24"));
        QCOMPARE(settings->password(PasswordRole::TaxArchive).bytes(),
                 values.taxArchivePassword.toLatin1());
        QCOMPARE(settings->password(PasswordRole::SectionArchive).bytes(),
                 values.sectionArchivePassword.toLatin1());
        QCOMPARE(settings->updateBaseAddress(), QStringLiteral("http://127.0.0.1:8088/"));
        QCOMPARE(settings->bannerText(), values.bannerText);
        QCOMPARE(settings->bannerTextWithPhone(), values.bannerTextWithPhone);
        QCOMPARE(settings->rightsLine(), values.rightsLine);
        QCOMPARE(settings->webAddressLine(), values.webAddressLine);
        QCOMPARE(settings->telephoneLine(), values.telephoneLine);
        QCOMPARE(QFile::permissions(settingsPath(folder)),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser);
    }

    void handWrittenFileWithCommentsAndBlanks() {
        QTemporaryDir folder;
        writeFile(settingsPath(folder),
                  "\xEF\xBB\xBF; kurulum\r\n[Passwords]\r\n StartPagePassword = a b 12 \r\n"
                  "TaxArchivePassword=t\r\nSectionArchivePassword=s\r\n[Update]\r\n"
                  "BaseAddress=http://x/\r\n[Maker]\r\nBannerText=Nivora Yazılım\r\n"
                  "BannerTextWithPhone=b\r\nRightsLine=r\r\nWebAddressLine=w\r\n"
                  "TelephoneLine=t\r\n");
        QString error;
        const auto settings = InstallSettings::load(folder.path(), &error);
        QVERIFY2(settings, qPrintable(error));
        QCOMPARE(settings->password(PasswordRole::StartPage).bytes(), QByteArray("a b 12"));
        QCOMPARE(settings->bannerText(), QStringLiteral("Nivora Yazılım"));
        QCOMPARE(settings->updateBaseAddress(), QStringLiteral("http://x/"));
    }

    void missingFileIsNamed() {
        QTemporaryDir folder;
        QString error;
        QVERIFY(!InstallSettings::load(folder.path(), &error));
        QVERIFY2(error.contains(settingsPath(folder)), qPrintable(error));
    }

    void missingSettingIsNamed_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("keepEmptyLine");
        for (const char* key : {"StartPagePassword", "TaxArchivePassword", "SectionArchivePassword",
                                "BaseAddress", "BannerText", "BannerTextWithPhone", "RightsLine",
                                "WebAddressLine", "TelephoneLine"}) {
            QTest::addRow("%s absent", key) << QString::fromLatin1(key) << false;
            QTest::addRow("%s empty", key) << QString::fromLatin1(key) << true;
        }
    }

    void missingSettingIsNamed() {
        QFETCH(QString, key);
        QFETCH(bool, keepEmptyLine);
        QTemporaryDir folder;
        QVERIFY(InstallSettings::write(folder.path(), sampleValues()));
        QStringList lines = QString::fromUtf8(readFile(settingsPath(folder))).split(u'\n');
        for (QString& line : lines) {
            if (line.startsWith(key + u'='))
                line = keepEmptyLine ? key + u'=' : QString();
        }
        writeFile(settingsPath(folder), lines.join(u'\n').toUtf8());

        QString error;
        QVERIFY(!InstallSettings::load(folder.path(), &error));
        QVERIFY2(error.contains(QStringLiteral(" %1 ").arg(key)), qPrintable(error));
        verifyNoPassword(error);
    }

    void unreadableValuesAreRefusedWithoutShowingThem_data() {
        QTest::addColumn<QByteArray>("replaced");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QString>("named");
        QTest::newRow("not UTF-8")
            << QByteArray("örnek") << QByteArray("\xF6rnek") << QStringLiteral("UTF-8");
        QTest::newRow("outside code page 1254")
            << QByteArray("Dm7kV2xq") << QByteArray("Dm7kV2x\xE2\x82\xAC\xE4\xB8\x80")
            << QStringLiteral("TaxArchivePassword");
    }

    void unreadableValuesAreRefusedWithoutShowingThem() {
        QFETCH(QByteArray, replaced);
        QFETCH(QByteArray, replacement);
        QFETCH(QString, named);
        QTemporaryDir folder;
        QVERIFY(InstallSettings::write(folder.path(), sampleValues()));
        writeFile(settingsPath(folder),
                  readFile(settingsPath(folder)).replace(replaced, replacement));
        QString error;
        QVERIFY(!InstallSettings::load(folder.path(), &error));
        QVERIFY2(error.contains(named), qPrintable(error));
        verifyNoPassword(error);
    }

    void valueWithLineBreakIsNotWritten() {
        QTemporaryDir folder;
        QVERIFY(InstallSettings::write(folder.path(), sampleValues()));
        const QByteArray before = readFile(settingsPath(folder));
        InstallSettings::Values values = sampleValues();
        values.bannerText = QStringLiteral("Nivora\n[Passwords]\nStartPagePassword=x");
        QString error;
        QVERIFY(!InstallSettings::write(folder.path(), values, &error));
        QVERIFY2(error.contains(QStringLiteral("BannerText")), qPrintable(error));
        QCOMPARE(readFile(settingsPath(folder)), before);
    }
};

QTEST_GUILESS_MAIN(InstallSettingsTest)
#include "test_install_settings.moc"
