/*
 * Tests the two title orderings of the catalogue against fixed cases and against a reference.
 * sortTitles is checked against hand-written lists in Turkish alphabetical order.
 * reorderDescending is checked against fixed lists and against movingReorder, a plain reorder run
 * on 500 random lists. The helper greater compares the bytes that toCp1254 produces, unsigned and
 * with the longer of a prefix pair greater. randomTitles draws from a small alphabet so that
 * near-equal titles are common.
 */
#include "content/catalogue/title_order.h"
#include "content/codepage/codepage.h"

#include <QRandomGenerator>
#include <QTest>

using namespace pelvano::content;

namespace {

// Greater as the list's reorder compares: unsigned code-page-1254 bytes, the longer of a
// prefix pair greater.
bool greater(const QByteArray& left, const QByteArray& right) {
    // Only the bytes both titles have are compared, and the first differing byte decides. Without
    // the unsigned char casts, bytes from 0x80 up would compare as negative chars, below the ASCII
    // letters.
    for (qsizetype i = 0; i < left.size() && i < right.size(); ++i) {
        const auto l = static_cast<unsigned char>(left[i]);
        const auto r = static_cast<unsigned char>(right[i]);
        if (l != r)
            return l > r;
    }
    // All shared bytes are equal here, so the longer title is greater: "2011/" beats "2011".
    // Titles with equal bytes give false in both directions.
    return left.size() > right.size();
}

// The reorder in its plainest form: every later title greater than the one at i moves to i.
QStringList movingReorder(QStringList titles) {
    // After the scan for i, position i holds a greatest title of positions i onward, so the list
    // ends up descending. Titles with equal bytes keep their input order, because only a strictly
    // greater title is moved. Different strings can share bytes once converted.
    for (qsizetype i = 0; i < titles.size(); ++i) {
        for (qsizetype j = 0; j < titles.size(); ++j) {
            // The scan goes on at j + 1 after a move. move(j, i) shifts positions i..j-1 one place
            // right, so position j then holds a title already compared.
            if (j > i && greater(toCp1254(titles[j]), toCp1254(titles[i])))
                titles.move(j, i);
        }
    }
    return titles;
}

// Draws between 0 and 39 titles of 0 to 5 characters each, so empty lists and empty titles also
// occur.
QStringList randomTitles(QRandomGenerator& random) {
    // Few letters so that prefixes and repeats are common; "ā" and "?" both become '?'.
    static const QString alphabet = QStringLiteral("aAçÇıIiİşŞöÖzZ01 /?ā€");
    QStringList titles;
    const int count = int(random.bounded(40));
    for (int n = 0; n < count; ++n) {
        QString title;
        const int length = int(random.bounded(6));
        for (int c = 0; c < length; ++c)
            title.append(alphabet[random.bounded(alphabet.size())]);
        titles.append(title);
    }
    return titles;
}

} // namespace

class TitleOrderTest final : public QObject {
    Q_OBJECT

private slots:
    void sortTitles_data();
    void sortTitles();
    void reorderDescending_data();
    void reorderDescending();
    void reorderDescendingMatchesMovingReorder();
};

void TitleOrderTest::sortTitles_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Ç between C and D") << QStringList{"Dilekçe", "Çek", "Cari", "Ceza"}
                                       << QStringList{"Cari", "Ceza", "Çek", "Dilekçe"};
    QTest::newRow("Ğ Ö Ş Ü after their base letters")
        << QStringList{"Hal",  "Ğ",      "Gelir", "Pul",  "Öz",    "Oda",
                       "Tapu", "Şirket", "Sicil", "Vade", "Ünvan", "Usul"}
        << QStringList{"Gelir", "Ğ",      "Hal",  "Oda",  "Öz",    "Pul",
                       "Sicil", "Şirket", "Tapu", "Usul", "Ünvan", "Vade"};
    QTest::newRow("case-insensitive") << QStringList{"vergi", "Usul", "ANONİM", "kanun"}
                                      << QStringList{"ANONİM", "kanun", "Usul", "vergi"};
    QTest::newRow("ı before i, I with ı and İ with i")
        << QStringList{"inek", "İnce", "ısı", "Irmak", "iç", "ılık"}
        << QStringList{"ılık", "Irmak", "ısı", "iç", "İnce", "inek"};
    QTest::newRow("digits before letters")
        << QStringList{"Tebliğ", "2011/5", "2010/12"} << QStringList{"2010/12", "2011/5", "Tebliğ"};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void TitleOrderTest::sortTitles() {
    QFETCH(QStringList, titles);
    QFETCH(QStringList, expected);
    pelvano::content::sortTitles(titles);
    QCOMPARE(titles, expected);
}

void TitleOrderTest::reorderDescending_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("expected");
    // Digits are below letters in byte order, so the letter title leads. "2010/3" comes before
    // "2010/14" because the byte '3' is above '1', not because 3 is less than 14.
    QTest::newRow("letters, then 2011, then 2010")
        << QStringList{"2010/3 Sirküler", "2010/14 Sirküler", "2011/1 Sirküler", "Ek Sirküler"}
        << QStringList{"Ek Sirküler", "2011/1 Sirküler", "2010/3 Sirküler", "2010/14 Sirküler"};
    QTest::newRow("longer of a prefix pair first")
        << QStringList{"2011", "2011/1", "2011/"} << QStringList{"2011/1", "2011/", "2011"};
    // ç 0xE7, Ç 0xC7, a 0x61, Z 0x5A in code page 1254.
    QTest::newRow("byte order, not alphabetical") << QStringList{"Zeytin", "ağaç", "Çay", "çay"}
                                                  << QStringList{"çay", "Çay", "ağaç", "Zeytin"};
    // ı 0xFD, İ 0xDD, i 0x69, I 0x49.
    QTest::newRow("the four i") << QStringList{"I", "i", "İ", "ı"}
                                << QStringList{"ı", "İ", "i", "I"};
    // 'B' is above 'A', so "Başka" leads and the two equal titles follow side by side.
    QTest::newRow("equal titles") << QStringList{"Aynı", "Başka", "Aynı"}
                                  << QStringList{"Başka", "Aynı", "Aynı"};
    QTest::newRow("empty") << QStringList{} << QStringList{};
}

void TitleOrderTest::reorderDescending() {
    QFETCH(QStringList, titles);
    QFETCH(QStringList, expected);
    pelvano::content::reorderDescending(titles);
    QCOMPARE(titles, expected);
}

void TitleOrderTest::reorderDescendingMatchesMovingReorder() {
    // The fixed seed makes every run draw the same 500 lists, so a failing round can be repeated.
    QRandomGenerator random(20110);
    for (int round = 0; round < 500; ++round) {
        QStringList titles = randomTitles(random);
        // Even rounds reorder an alphabetically sorted list and odd rounds the list as drawn, so
        // both kinds of starting order are compared with the reference.
        if (round % 2 == 0)
            pelvano::content::sortTitles(titles);
        const QStringList expected = movingReorder(titles);
        pelvano::content::reorderDescending(titles);
        QCOMPARE(titles, expected);
    }
}

QTEST_GUILESS_MAIN(TitleOrderTest)
#include "test_catalogue_title_order.moc"
