// The one INI reading rule of the program folder's files, and a section rewritten by it.
#include "content/install/ini_file.h"

#include <QTest>

#include <optional>

using pelvano::content::IniValues;
using pelvano::content::writeIniSection;

using MaybeValue = std::optional<QByteArray>;

class IniFileTest final : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheProfileFunctions_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<MaybeValue>("value");

        const auto row = [](const char* name, const QByteArray& text, const char* section,
                            const char* key, MaybeValue value) {
            QTest::newRow(name) << text << QByteArray(section) << QByteArray(key) << value;
        };
        row("plain", "[Update]\nPublicKey=abc\n", "Update", "PublicKey", "abc");
        row("section and key case", "[update]\npublickey=abc\n", "UPDATE", "PublicKey", "abc");
        row("first of a repeated key", "[A]\nk=1\nK=2\n", "A", "k", "1");
        row("section given twice", "[A]\nk=1\n[B]\nk=2\n[a]\nk=3\nj=4\n", "A", "j", "4");
        row("repeated key across a repeated section", "[A]\nk=1\n[a]\nk=3\n", "A", "k", "1");
        row("other section", "[A]\nk=1\n[B]\nj=2\n", "A", "j", std::nullopt);
        row("keys before any section", "SecretKey=s\n[A]\nk=1\n", "", "SecretKey", "s");
        row("CRLF and blanks", " [ A ] \r\n  k  =  a b  \r\n", "A", "k", "a b");
        row("empty value", "[A]\nk=\n", "A", "k", "");
        row("value holding '='", "[A]\nk=a=b\n", "A", "k", "a=b");
        row("comments", "[A]\n;k=1\n# k=2\nk=3\n", "A", "k", "3");
        row("text after the section line", "[A] ; kept\nk=1\n", "A", "k", "1");
        row("byte-order mark", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", "1");
        row("no key", "[A]\n=1\nk\n", "A", "k", std::nullopt);
        row("bytes as stored", "[A]\nk=\xC3\xB6\xFE\n", "A", "k", "\xC3\xB6\xFE");
        row("last line without an end", "[A]\nk=1", "A", "k", "1");
    }

    void readsAsTheProfileFunctions() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(MaybeValue, value);
        QCOMPARE(IniValues(text).value(section, key), value);
    }

    // What the writer sets is what the reader reads, whatever the case or repetition in the
    // file; the byte-order mark and every other line stay.
    void writtenKeysReadBack() {
        const QByteArray text = "\xEF\xBB\xBF[ayarv]\r\nVERGI1=3\r\nvergi1=4\r\n[Son]\r\nx=1\r\n";
        const QByteArray written = writeIniSection(text, "AYARV", {{"Vergi1", "7"}, {"Yeni", "8"}});
        QCOMPARE(written,
                 "\xEF\xBB\xBF[ayarv]\r\nVergi1=7\r\nvergi1=4\r\nYeni=8\r\n[Son]\r\nx=1\r\n");
        const IniValues values(written);
        QCOMPARE(values.value("AYARV", "vergi1"), MaybeValue("7"));
        QCOMPARE(values.value("AYARV", "yeni"), MaybeValue("8"));
        QVERIFY(values.hasKeys("Son"));
        QVERIFY(!values.hasKeys("Yok"));
    }
};

QTEST_GUILESS_MAIN(IniFileTest)
#include "test_ini_file.moc"
