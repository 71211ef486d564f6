/*
 * Checks that InstallSettings writes a set of values to the settings file in a folder and loads
 * them back. Passwords come back as single-byte code-page bytes, with ö becoming 0xF6. Loading is
 * refused for a missing file, a missing or empty key, bytes that are not UTF-8, characters outside
 * the code page, a file over the size limit, and a password or address over the value limit, while
 * over-long texts are cut instead. Most tests first write the sample values and then patch the
 * file on disk, so every key but the one under test is present and valid. Every refusal message
 * must name the file or key but hold no group of any password.
 */
#include "content/codepage/codepage.h"
#include "content/install/install_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using pelvano::content::InstallSettings;
using pelvano::content::PasswordRole;

namespace {

// Every field is filled, and some hold non-ASCII letters, so a round trip covers both the UTF-8
// reading of the file and the conversion of passwords to code-page bytes.
InstallSettings::Values sampleValues() {
    InstallSettings::Values values;
    values.startPagePassword = QStringLiteral("örnek kitap 24");
    values.taxArchivePassword = QStringLiteral("Dm7kV2xq Pt4Lw9Rz2k Hs6Nb3Qy8Ja");
    values.sectionArchivePassword = QStringLiteral("Sx3Fq8Lm Kd5Wr2Tn7 Bv9Hc4Jp6Zg1Y");
    // This is written without a trailing slash, and loading adds one, as the test below expects.
    values.updateBaseAddress = QStringLiteral("http://127.0.0.1:8088");
    values.bannerText = QStringLiteral("Nivora Yazılım");
    values.bannerTextWithPhone = QStringLiteral("Nivora Yazılım  Tel: 0212 555 01 01");
    values.rightsLine = QStringLiteral("Tüm hakları saklıdır.");
    values.webAddressLine = QStringLiteral("www.nivora.example");
    values.telephoneLine = QStringLiteral("Tel: 0212 555 01 01");
    return values;
}

// The name comes from InstallSettings::kFileName, so the tests follow the same file the loader
// reads.
QString settingsPath(const QTemporaryDir& folder) {
    return folder.filePath(QString::fromLatin1(InstallSettings::kFileName));
}

// A file that cannot be opened reads as an empty array, so a missing file compares as empty rather
// than failing here.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY only returns from this helper; the calling test is still marked failed by
// QTest.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The sample settings written, then the line of `key` replaced by `line`.
void writeSampleWithLine(const QTemporaryDir& folder, const QString& key, const QString& line) {
    // Writing first means every other key is present and valid, so a refusal can come only from
    // the replaced line. Splitting on '\n' and joining again leaves the other lines' bytes as
    // written.
    QVERIFY(InstallSettings::write(folder.path(), sampleValues()));
    QStringList lines = QString::fromUtf8(readFile(settingsPath(folder))).split(u'\n');
    for (QString& each : lines) {
        // The match includes '=', so "BannerText" does not also replace the "BannerTextWithPhone="
        // line.
        if (each.startsWith(key + u'='))
            each = line;
    }
    writeFile(settingsPath(folder), lines.join(u'\n').toUtf8());
}

// Each space-separated group longer than three characters of each sample password must be absent
// from the message. For "örnek kitap 24", "örnek" and "kitap" are checked and "24" is skipped.
void verifyNoPassword(const QString& error) {
    const InstallSettings::Values values = sampleValues();
    for (const QString& password :
         {values.startPagePassword, values.taxArchivePassword, values.sectionArchivePassword}) {
        // Short groups such as the two digits may occur in a temporary path by chance.
        for (const QString& group : password.split(u' ')) {
            // The limit of three also skips short groups of the other two passwords if they ever
            // hold one.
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
        // The ö of the written UTF-8 text loads as the single byte 0xF6, while the ASCII-only
        // passwords load unchanged.
        QCOMPARE(settings->password(PasswordRole::StartPage).bytes(),
                 QByteArray("\xF6rnek kitap 24"));
        QCOMPARE(settings->password(PasswordRole::TaxArchive).bytes(),
                 values.taxArchivePassword.toLatin1());
        QCOMPARE(settings->password(PasswordRole::SectionArchive).bytes(),
                 values.sectionArchivePassword.toLatin1());
        // The loaded address gains a trailing slash that was not written.
        QCOMPARE(settings->updateBaseAddress(), QStringLiteral("http://127.0.0.1:8088/"));
        QCOMPARE(settings->bannerText(), values.bannerText);
        QCOMPARE(settings->bannerTextWithPhone(), values.bannerTextWithPhone);
        QCOMPARE(settings->rightsLine(), values.rightsLine);
        QCOMPARE(settings->webAddressLine(), values.webAddressLine);
        QCOMPARE(settings->telephoneLine(), values.telephoneLine);
        // Only owner read and write bits are expected; ReadUser and WriteUser name the same bits
        // for the file's owner, so no group or other bits may be set.
        QCOMPARE(QFile::permissions(settingsPath(folder)),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser);
    }

    // The file starts with a byte-order mark and a ';' comment line and uses CRLF. Blanks around
    // the key and value are dropped, while the inner spaces of "a b 12" are kept.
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

    // Read as the Windows program reads it: names without case, the first of a repeated key.
    void namesWithoutCaseAndTheFirstOfARepeatedKey() {
        // "STARTPAGEPASSWORD=ilk" comes first, so it wins over the later
        // "StartPagePassword=ikinci", and the "[passwords]" and "[UPDATE]" headers match despite
        // their case.
        QTemporaryDir folder;
        writeFile(settingsPath(folder),
                  "\xEF\xBB\xBF[passwords]\nSTARTPAGEPASSWORD=ilk\nStartPagePassword=ikinci\n"
                  "taxarchivepassword=t\nSectionArchivePassword=s\n[UPDATE]\n"
                  "BaseAddress=http://x/\n[Maker]\nBannerText=b\nBannerTextWithPhone=b\n"
                  "RightsLine=r\nWebAddressLine=w\nTelephoneLine=t\n");
        QString error;
        const auto settings = InstallSettings::load(folder.path(), &error);
        QVERIFY2(settings, qPrintable(error));
        QCOMPARE(settings->password(PasswordRole::StartPage).bytes(), QByteArray("ilk"));
        QCOMPARE(settings->password(PasswordRole::TaxArchive).bytes(), QByteArray("t"));
        QCOMPARE(settings->updateBaseAddress(), QStringLiteral("http://x/"));
    }

    // With an empty folder, the message must carry the full path the loader looked for.
    void missingFileIsNamed() {
        QTemporaryDir folder;
        QString error;
        QVERIFY(!InstallSettings::load(folder.path(), &error));
        QVERIFY2(error.contains(settingsPath(folder)), qPrintable(error));
    }

    // Nine keys, each in two forms: its line blanked out, or kept with an empty value. That makes
    // 18 rows, and both must be refused alike.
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
        writeSampleWithLine(folder, key, keepEmptyLine ? key + u'=' : QString());

        QString error;
        QVERIFY(!InstallSettings::load(folder.path(), &error));
        // The key is matched with a space on each side, so a message naming "BannerTextWithPhone"
        // does not pass for "BannerText".
        QVERIFY2(error.contains(QStringLiteral(" %1 ").arg(key)), qPrintable(error));
        verifyNoPassword(error);
    }

    void unreadableValuesAreRefusedWithoutShowingThem_data() {
        QTest::addColumn<QByteArray>("replaced");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QString>("named");
        // The raw byte 0xF6 in place of the two UTF-8 bytes of ö makes the file invalid UTF-8, so
        // the message names the encoding.
        QTest::newRow("not UTF-8")
            << QByteArray("örnek") << QByteArray("\xF6rnek") << QStringLiteral("UTF-8");
        // The last letter of the tax password is replaced by valid UTF-8 for characters the code
        // page cannot hold, so the message must name the key but not show the value.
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
        // Only the sample password holds the replaced bytes, so a single value is damaged.
        writeFile(settingsPath(folder),
                  readFile(settingsPath(folder)).replace(replaced, replacement));
        QString error;
        QVERIFY(!InstallSettings::load(folder.path(), &error));
        QVERIFY2(error.contains(named), qPrintable(error));
        verifyNoPassword(error);
    }

    // The limit is the file's size in bytes: a file of exactly that size loads.
    void oversizedFileIsRefused_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("loads");
        // The limit is inclusive: a file of exactly kMaxFileSize bytes loads, and one byte more is
        // refused.
        QTest::newRow("at the limit") << InstallSettings::kMaxFileSize << true;
        QTest::newRow("one byte more") << InstallSettings::kMaxFileSize + 1 << false;
    }

    void oversizedFileIsRefused() {
        QFETCH(qint64, size);
        QFETCH(bool, loads);
        QTemporaryDir folder;
        QVERIFY(InstallSettings::write(folder.path(), sampleValues()));
        // The padding becomes a comment line: ';', then dashes, then '\n'. The count makes the
        // total exactly `size`. For a written file of 500 bytes and a size of 65536, this is 501
        // bytes plus 65034 dashes plus the newline.
        QByteArray bytes = readFile(settingsPath(folder)) + ';';
        bytes += QByteArray(size - bytes.size() - 1, '-') + '\n';
        writeFile(settingsPath(folder), bytes);
        QString error;
        QCOMPARE(bool(InstallSettings::load(folder.path(), &error)), loads);
        // The refusal must name the path and "64 KiB".
        if (!loads)
            QVERIFY2(error.contains(settingsPath(folder)) &&
                         error.contains(QStringLiteral("64 KiB")),
                     qPrintable(error));
    }

    // Texts are cut to the limit (a character split in two is left out whole); a password or
    // the address that long is refused rather than changed.
    void longValues_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("loaded");
        // The expected texts are built from kMaxValueLength, so the rows follow the limit as
        // declared.
        const qsizetype limit = InstallSettings::kMaxValueLength;
        // This character is outside the Basic Multilingual Plane, so each copy takes two UTF-16
        // units. If the limit is 1000, 'r' plus 499 copies fills 999 units, and the 500th copy
        // would be split at unit 1000, so it is dropped whole. That gives limit / 2 - 1 copies.
        const QString clef = QStringLiteral("\U0001D11E");
        QTest::newRow("banner text of 60,000 characters")
            << "BannerText" << QString(60'000, u'B') << QString(limit, u'B');
        QTest::newRow("text cut inside a character")
            << "RightsLine" << u'r' + clef.repeated(limit) << u'r' + clef.repeated(limit / 2 - 1);
        QTest::newRow("text at the limit")
            << "TelephoneLine" << QString(limit, u'7') << QString(limit, u'7');
        // An empty expected text marks a row that must be refused; a password is never shortened.
        QTest::newRow("password one past the limit")
            << "TaxArchivePassword" << QString(limit + 1, u'p') << QString();
        // The prefix pushes the address past the limit, so it is refused rather than cut.
        QTest::newRow("address one past the limit")
            << "BaseAddress"
            << "http://x/" + QString(limit, u'a') << QString();
    }

    void longValues() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, loaded);
        QTemporaryDir folder;
        writeSampleWithLine(folder, key, key + u'=' + value);

        QString error;
        const auto settings = InstallSettings::load(folder.path(), &error);
        // Refused rows must name the key and "1000" without showing a password group.
        if (loaded.isEmpty()) {
            QVERIFY(!settings);
            QVERIFY2(error.contains(QStringLiteral(" %1 ").arg(key)) &&
                         error.contains(QStringLiteral("1000")),
                     qPrintable(error));
            verifyNoPassword(error);
            return;
        }
        QVERIFY2(settings, qPrintable(error));
        // Only the three text rows reach this point, so the key chooses among these three
        // accessors.
        const QString shown = key == QLatin1String("BannerText")   ? settings->bannerText()
                              : key == QLatin1String("RightsLine") ? settings->rightsLine()
                                                                   : settings->telephoneLine();
        QCOMPARE(shown, loaded);
    }

    // Settings made in code are cut as loaded ones: a 10 MB banner is no longer laid out.
    void valuesMadeInCodeAreCut() {
        // fromValues applies the same cut as loading, so a value made in code cannot exceed
        // kMaxValueLength.
        InstallSettings::Values values = sampleValues();
        values.bannerText = QString(10'000'000, u'B');
        QCOMPARE(InstallSettings::fromValues(values).bannerText().size(),
                 InstallSettings::kMaxValueLength);
    }

    // A line break would start a setting of its own; a value past the limit would not load
    // as written.
    void unloadableValueIsNotWritten_data() {
        QTest::addColumn<QString>("bannerText");
        // Written as is, this banner would add a "[Passwords]" section with its own
        // StartPagePassword line.
        QTest::newRow("line break") << QStringLiteral("Nivora\n[Passwords]\nStartPagePassword=x");
        QTest::newRow("past the limit") << QString(InstallSettings::kMaxValueLength + 1, u'N');
    }

    void unloadableValueIsNotWritten() {
        QFETCH(QString, bannerText);
        QTemporaryDir folder;
        QVERIFY(InstallSettings::write(folder.path(), sampleValues()));
        const QByteArray before = readFile(settingsPath(folder));
        InstallSettings::Values values = sampleValues();
        values.bannerText = bannerText;
        QString error;
        // The write is refused and names the key, and the file already on disk stays byte for byte
        // as it was.
        QVERIFY(!InstallSettings::write(folder.path(), values, &error));
        QVERIFY2(error.contains(QStringLiteral("BannerText")), qPrintable(error));
        QCOMPARE(readFile(settingsPath(folder)), before);
    }
};

QTEST_GUILESS_MAIN(InstallSettingsTest)
#include "test_install_settings.moc"
