// The settings file: tolerant reading, writing that keeps the rest of the file, and a failed
// write that leaves the file as it was.
#include "settings/appearance_settings.h"
#include "support/writable_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelvano;
using settings::AppearanceSettings;
using settings::ColourKey;
using settings::ColourValue;

namespace {

QByteArray readAll(const QString& path) {
    // A file that cannot be opened reads as empty bytes, so a missing file compares like an empty
    // one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The whole text must be written, or the row would test a shorter file.
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every key at a value of its own, unlike its default.
AppearanceSettings distinctColours() {
    // Each key gets 0x010101 times (key + 2): key 0 gives 0x020202 and key 1 gives 0x030303, a
    // different grey for each.
    AppearanceSettings colours;
    for (const settings::ColourSetting& setting : settings::colourSettings())
        colours.setValue(setting.key, 0x010101 * (static_cast<int>(setting.key) + 2));
    return colours;
}

QList<ColourValue> values(const AppearanceSettings& colours) {
    // The list follows colourSettings() order. readsTolerantly indexes it by a key's integer
    // value.
    QList<ColourValue> all;
    for (const settings::ColourSetting& setting : settings::colourSettings())
        all << colours.value(setting.key);
    return all;
}

QList<ColourValue> defaults() {
    return values(AppearanceSettings());
}

} // namespace

// Each test works in its own temporary folder, with the file named by
// AppearanceSettings::filePath.
class AppearanceFileTest final : public QObject {
    Q_OBJECT

private slots:
    void readsTolerantly_data();
    void readsTolerantly();
    void savingKeepsTheOtherLines();
    void newFileHoldsTheKeysInOrder();
    void savedColoursComeBack();
    void unwritableFileStaysAsItWas();
};

// Whatever the file holds, each key ends at its value or at its default; the settings start
// from other colours, so a key left untouched would show.
void AppearanceFileTest::readsTolerantly_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<ColourValue>("vergi1"); // what Vergi1 and Vergi2 read as
    QTest::addColumn<ColourValue>("vergi2");

    // Both Vergi1 and Vergi2 fall back to this value, so the rows take Tax2's default to equal
    // Tax1's.
    const ColourValue fallback = settings::colourSetting(ColourKey::Tax1).defaultValue;
    const auto row = [fallback](const char* name, const QByteArray& text, ColourValue vergi1,
                                ColourValue vergi2 = -1) {
        QTest::newRow(name) << true << text << vergi1 << (vergi2 < 0 ? fallback : vergi2);
    };
    // A missing file must also stay missing: load never creates it, as the last check of
    // readsTolerantly confirms.
    QTest::newRow("missing file") << false << QByteArray() << fallback << fallback;
    row("empty", "", fallback);
    // The explicit size of 20 keeps the embedded zero byte and the bytes after it.
    row("garbage", QByteArray("\x89PNG\r\n\x1a\n\0\xff[AYARV\n==\n", 20), fallback);
    row("missing key", "[AYARV]\nVergi2=255\n", fallback, 255);
    row("other section", "[AYAR]\nVergi1=255\n", fallback);
    row("not a number", "[AYARV]\nVergi1=mavi\n", fallback);
    row("number and text", "[AYARV]\nVergi1=12ab\n", fallback);
    row("empty value", "[AYARV]\nVergi1=\n", fallback);
    // Values outside the colour range are ignored: 2^40 does not fit 32 bits, and 0x12000005 has a
    // nonzero high byte.
    row("2^40", "[AYARV]\nVergi1=1099511627776\n", fallback);
    row("high byte 0x12", "[AYARV]\nVergi1=301989893\n", fallback);
    row("negative, not a system colour", "[AYARV]\nVergi1=-5\n", fallback);
    row("system colour without a name", "[AYARV]\nVergi1=-16777191\n", fallback);
    row("black", "[AYARV]\nVergi1=0\n", 0);
    row("1", "[AYARV]\nVergi1=1\n", 1);
    row("white", "[AYARV]\nVergi1=16777215\n", 0xFFFFFF);
    // System colours are stored as negative numbers. By this row, -16777201 maps to
    // systemColourValue(15), and 16777216 - 16777201 = 15.
    row("system colour BtnFace", "[AYARV]\nVergi1=-16777201\n", settings::systemColourValue(15));
    // Reading accepts CRLF line ends, any case in section and key names, blanks around names and
    // values, and keeps the first of a repeated key.
    row("CRLF", "[AYARV]\r\nVergi2=7\r\nVergi1=255\r\n", 255, 7);
    row("key and section case", "[ayarv]\nVERGI1=255\n", 255);
    row("blanks", " [ AYARV ] \n  Vergi1 =  255  \n", 255);
    row("first of a repeated key", "[AYARV]\nVergi1=255\nVergi1=0\n", 255);
}

void AppearanceFileTest::readsTolerantly() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, text);
    QFETCH(ColourValue, vergi1);
    QFETCH(ColourValue, vergi2);
    QTemporaryDir folder;
    const QString path = AppearanceSettings::filePath(folder.path());
    if (exists)
        write(path, text);

    // Starting from colours unlike the defaults shows any key that load leaves untouched.
    AppearanceSettings colours = distinctColours();
    colours.load(path);
    QList<ColourValue> expected = defaults();
    expected[static_cast<int>(ColourKey::Tax1)] = vergi1;
    expected[static_cast<int>(ColourKey::Tax2)] = vergi2;
    QCOMPARE(values(colours), expected);
    QCOMPARE(QFile::exists(path), exists);
}

void AppearanceFileTest::savingKeepsTheOtherLines() {
    QTemporaryDir folder;
    const QString path = AppearanceSettings::filePath(folder.path());
    // The file holds a comment, another section with the same key, the target section in lower
    // case with an indented key, an unknown key, and a last section holding bytes that are not
    // UTF-8.
    write(path, "; not ours\r\n[Genel]\r\nVergi1=3\r\n\r\n[ayarv]\r\n  vergi1 = 3\r\n"
                "bilinmeyen=7\r\n\r\n[Son]\r\nx=\xfe\xfd");

    AppearanceSettings colours;
    colours.setValue(ColourKey::Tax1, 0);
    QVERIFY(colours.save(path));

    QByteArray added;
    for (const settings::ColourSetting& setting : settings::colourSettings()) {
        if (setting.key != ColourKey::Tax1)
            added += QByteArray(setting.fileKey) + '=' +
                     QByteArray::number(colours.value(setting.key)) + "\r\n";
    }
    // Only the key inside the matching section is rewritten, in canonical form. The missing keys
    // are added after that section's last line and before its blank line, with CRLF kept, and
    // every other byte stays as it was.
    QCOMPARE(readAll(path), "; not ours\r\n[Genel]\r\nVergi1=3\r\n\r\n[ayarv]\r\nVergi1=0\r\n"
                            "bilinmeyen=7\r\n" +
                                added + "\r\n[Son]\r\nx=\xfe\xfd");
}

void AppearanceFileTest::newFileHoldsTheKeysInOrder() {
    QTemporaryDir folder;
    const QString path = AppearanceSettings::filePath(folder.path());
    QVERIFY(AppearanceSettings().save(path));
    // A new file holds one section header and every key in colourSettings() order, each line
    // ending in CRLF.
    QCOMPARE(readAll(path),
             "[AYARV]\r\neditorbaslikzem=16640753\r\nanamenuzem=14150139\r\n"
             "konubaszem=14150139\r\nVergi1=16748945\r\nVergi2=16748945\r\nVergi3=16748945\r\n"
             "Sirket1=13682579\r\nSirket2=13682579\r\nSirket3=13682579\r\nSosyal1=13733839\r\n"
             "Sosyal2=13733839\r\nSosyal3=13733839\r\nMusavir1=13733839\r\nMusavir2=13682579\r\n"
             "Musavir3=13682579\r\n");
}

// Black, 1 and a system colour included: every valid value is restored by a fresh load.
void AppearanceFileTest::savedColoursComeBack() {
    QTemporaryDir folder;
    const QString path = AppearanceSettings::filePath(folder.path());
    write(path, "[AYARV]\nVergi1=5\n"); // LF lines stay LF
    AppearanceSettings saved = distinctColours();
    saved.setValue(ColourKey::Viewer, 0);
    saved.setValue(ColourKey::Tree, 1);
    saved.setValue(ColourKey::Accountancy3, settings::systemColourValue(5));
    QVERIFY(saved.save(path));
    // The existing file's LF line ends decide the ends of the lines written.
    QVERIFY(!readAll(path).contains('\r'));

    AppearanceSettings loaded;
    loaded.load(path);
    QCOMPARE(values(loaded), values(saved));
}

void AppearanceFileTest::unwritableFileStaysAsItWas() {
    QTemporaryDir folder;
    const QString path = AppearanceSettings::filePath(folder.path());
    const QByteArray before = "[AYARV]\r\nVergi1=255\r\n";
    write(path, before);
    // The folder, not the file, is made read-only, so the save cannot create a file beside it.
    QVERIFY(pelvano::testing::setFolderWritable(folder.path(), false));
    const bool saved = distinctColours().save(path);
    QVERIFY(pelvano::testing::setFolderWritable(folder.path(), true));

    QVERIFY(!saved);
    QCOMPARE(readAll(path), before);
    // Hidden files are listed too, so a file left over by the failed save would show here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"ayarvergi.ayr"});
}

QTEST_MAIN(AppearanceFileTest)
#include "test_appearance_file.moc"
