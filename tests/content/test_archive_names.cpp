/*
 * Checks the single-byte code page tables for code pages 1254 and 857 against glibc's iconv. It
 * also checks round trips and the fixed Turkish letters in both pages, which characters isCp1254
 * accepts, and the rule by which decodeEntryName picks an encoding from a record's host and UTF-8
 * flag.
 */
#include "content/archive/entry_name.h"
#include "content/codepage/codepage.h"
#include "content/codepage/single_byte_code_page.h"

#include <QTest>

using namespace pelvano::content;

class ArchiveNamesTest final : public QObject {
    Q_OBJECT

private slots:
    void codePagesAgreeWithIconv_data();
    void codePagesAgreeWithIconv();
    void everyCp1254ByteSurvivesTheRoundTrip();
    void turkishLetters();
    void charactersOutsideCp1254();
    void nameRule_data();
    void nameRule();
};

void ArchiveNamesTest::codePagesAgreeWithIconv_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("converter");
    QTest::newRow("windows-1254") << 1254 << QByteArray("windows-1254");
    QTest::newRow("IBM857") << 857 << QByteArray("IBM857");
}

// The tables come from Qt's ICU codecs; glibc's converter is an independent check. (ICU's
// IBM tables swap three control bytes, which the tables must not take over.)
void ArchiveNamesTest::codePagesAgreeWithIconv() {
    QFETCH(int, number);
    QFETCH(QByteArray, converter);
    // The row's built-in table, which must exist for both numbers.
    const SingleByteCodePage* page = singleByteCodePage(number);
    QVERIFY(page);
    // Builds a comparison table from the named iconv converter. A null result fails the test
    // rather than skipping it.
    const auto iconv = SingleByteCodePage::fromIconv(converter.constData());
    QVERIFY(iconv);
    int compared = 0;
    // Bytes that iconv maps to U+FFFD are skipped. Every other byte must decode to iconv's
    // character and map back to the same byte through byteOf.
    for (int byte = 0; byte < 256; ++byte) {
        const QChar expected = iconv->character(uchar(byte));
        if (expected == QChar(0xfffd))
            continue;
        const char single = char(byte);
        const QString decoded = number == 857 ? fromCp857(QByteArrayView(&single, 1))
                                              : fromCp1254(QByteArrayView(&single, 1));
        QCOMPARE(decoded, QString(expected));
        QCOMPARE(page->byteOf(expected), std::optional<uchar>(uchar(byte)));
        ++compared;
    }
    // At least 249 of the 256 bytes must be compared, so at most 7 are skipped.
    QVERIFY(compared >= 249);
}

// All 256 byte values decode to characters that isCp1254 accepts and re-encode to the identical
// bytes.
void ArchiveNamesTest::everyCp1254ByteSurvivesTheRoundTrip() {
    QByteArray all(256, Qt::Uninitialized);
    for (int byte = 0; byte < 256; ++byte)
        all[byte] = char(byte);
    const QString text = fromCp1254(all);
    QVERIFY(isCp1254(text));
    QCOMPARE(toCp1254(text), all);
}

void ArchiveNamesTest::turkishLetters() {
    const QString letters = QStringLiteral("İıŞşĞğÇçÖöÜü");
    QCOMPARE(toCp1254(letters), QByteArray("\xdd\xfd\xde\xfe\xd0\xf0\xc7\xe7\xd6\xf6\xdc\xfc"));
    QCOMPARE(fromCp1254("\xdd\xfd\xde\xfe\xd0\xf0\xc7\xe7\xd6\xf6\xdc\xfc"), letters);
    QCOMPARE(fromCp857("\x98\x8d\x9e\x9f\xa6\xa7\x80\x87\x99\x94\x9a\x81"), letters);
}

// The euro sign and curly quotes fit code page 1254, and the CJK character and "Ā" do not.
// toCp1254 writes '?' for each character it cannot map.
void ArchiveNamesTest::charactersOutsideCp1254() {
    QVERIFY(isCp1254(QStringLiteral("Vergi İşlemleri € “alıntı”")));
    QVERIFY(!isCp1254(QStringLiteral("Vergi 稅")));
    QVERIFY(!isCp1254(QStringLiteral("Ā")));
    QCOMPARE(toCp1254(QStringLiteral("a稅b")), QByteArray("a?b"));
}

void ArchiveNamesTest::nameRule_data() {
    QTest::addColumn<int>("versionMadeBy");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("expected");
    const QString turkish = QStringLiteral("Öğüş");
    // The same four bytes read as code page 1254, which is what every non-OEM host row expects.
    const QString asCp1254 = fromCp1254("\x99\xa7\x81\x9f");
    QTest::newRow("MS-DOS, any version") << 0x0014 << 0 << turkish;
    QTest::newRow("HPFS, any version") << 0x0619 << 0 << turkish;
    QTest::newRow("NTFS 5.0") << 0x0b32 << 0 << turkish;
    QTest::newRow("NTFS 2.0") << 0x0b14 << 0 << asCp1254;
    QTest::newRow("host 10, 5.0") << 0x0a32 << 0 << asCp1254;
    QTest::newRow("Unix") << 0x033f << 0 << asCp1254;
}

// In the first check the flags are 0, so only versionMadeBy decides how the raw bytes decode.
void ArchiveNamesTest::nameRule() {
    QFETCH(int, versionMadeBy);
    QFETCH(int, flags);
    QFETCH(QString, expected);
    CentralRecord record;
    record.versionMadeBy = quint16(versionMadeBy);
    record.place.flags = quint16(flags);
    record.rawName = QByteArray("\x99\xa7\x81\x9f");
    QCOMPARE(decodeEntryName(record), expected);
    // The UTF-8 flag outranks the host.
    record.place.flags |= kUtf8NameFlag;
    record.rawName = QStringLiteral("Öğüş").toUtf8();
    QCOMPARE(decodeEntryName(record), QStringLiteral("Öğüş"));
}

QTEST_GUILESS_MAIN(ArchiveNamesTest)
#include "test_archive_names.moc"
