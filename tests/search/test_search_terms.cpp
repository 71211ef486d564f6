// Cutting the search text into terms, the case folding they share with the text, and the
// AND / OR match.
#include "content/codepage/text_folding.h"
#include "search/scan/search_terms.h"

#include <QTest>

using namespace pelvano::search;
using namespace Qt::StringLiterals;

class SearchTermsTest final : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a search text with the terms splitSearchTerms must give: folded to lower case
    // and cut at '+' into at most five terms. The fifth keeps any further '+' as text, so
    // "a+b+c+d+e+f" gives "a" to "d" and "e+f".
    void split_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("one word") << "Vergi" << QStringList{"vergi"};
        QTest::newRow("blanks around the plus") << "Vergi + Usul" << QStringList{"vergi", "usul"};
        QTest::newRow("fifth keeps further plus")
            << "a+b+c+d+e+f" << QStringList{"a", "b", "c", "d", "e+f"};
        QTest::newRow("exactly five") << "a+b+c+d+e" << QStringList{"a", "b", "c", "d", "e"};
        // Empty terms are kept, not dropped. A trailing '+' leaves an empty second term, and six
        // plus signs give four empty terms and a fifth of "++".
        QTest::newRow("trailing plus") << "vergi+" << QStringList{"vergi", ""};
        QTest::newRow("only plus signs") << "++++++" << QStringList{"", "", "", "", "++"};
        // Blanks inside a term stay as typed, two of them here, while blanks at its ends go.
        QTest::newRow("blanks inside stay")
            << "  Katma  Değer +kdv" << QStringList{"katma  değer", "kdv"};
        // Tabs, line ends, other control characters and the no-break space are trimmed from both
        // ends of each term.
        QTest::newRow("control characters and tabs trimmed")
            << "\t\x01gelir\r\n+\x7f\u00a0kurumlar\x1f" << QStringList{"gelir", "kurumlar"};
        // An empty text still gives one term, the empty one, not an empty list.
        QTest::newRow("empty text") << "" << QStringList{""};
        QTest::newRow("Turkish capitals")
            << "İSTİSNA+ŞÜPHELİ ALACAK" << QStringList{"istisna", "şüpheli alacak"};
    }

    // The lists are compared whole, so both the number of terms and their order count.
    void split() {
        QFETCH(QString, text);
        QFETCH(QStringList, terms);
        QCOMPARE(splitSearchTerms(text), terms);
    }

    // foldText lowers with Turkish rules that fold capital I, dotted İ and dotless ı all to i, so
    // "Iİıi" gives "iiii". A term typed with any of these meets the text. Greek and Cyrillic
    // capitals are lowered too.
    void folding_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("four i-forms") << u"Iİıi"_s << u"iiii"_s;
        QTest::newRow("Turkish capitals") << u"ÇĞÖŞÜ çğöşü"_s << u"çğöşü çğöşü"_s;
        QTest::newRow("ASCII") << u"KDV Kdv 2010/1"_s << u"kdv kdv 2010/1"_s;
        QTest::newRow("dotted capital in a word") << u"VERGİ İSTİSNASI"_s << u"vergi istisnasi"_s;
        QTest::newRow("Greek and Cyrillic") << u"ΣΑ ДА"_s << u"σα да"_s;
        // A lone surrogate and a letter outside the BMP stay as they are.
        QTest::newRow("outside the BMP") << u"a\U00010400b"_s << u"a\U00010400b"_s;
    }

    void folding() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(pelvano::content::foldText(text), folded);
        // The second check holds the folded text to the original's length in UTF-16 units in every
        // row, the surrogate pair included.
        QCOMPARE(pelvano::content::foldText(text).size(), text.size());
    }

    // Each row folds the document and splits the search text as the search does, then asks
    // matchesTerms whether the terms meet it in AND mode (any false) or OR mode (any true).
    void match_data() {
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<bool>("any");
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("matches");
        const QString text = u"KDV'nin İSTİSNA hükmü; Vergi Usul Kanunu. e+f"_s;
        // Terms match as pieces of the folded text, not as whole words, so "kdv" meets "KDV'nin".
        QTest::newRow("inside a longer word") << "kdv" << false << text << true;
        QTest::newRow("case differences") << "Kdv+vergi" << false << text << true;
        QTest::newRow("dotted capital in text") << "istisna" << false << text << true;
        QTest::newRow("dotless small in term") << "ıstısna" << false << text << true;
        QTest::newRow("AND needs every term") << "vergi+gelir" << false << text << false;
        QTest::newRow("OR needs one term") << "vergi+gelir" << true << text << true;
        QTest::newRow("OR none") << "gelir+kurumlar" << true << text << false;
        // In AND mode an empty term makes the search fail, and so does an empty search. In OR mode
        // empty terms are skipped, and a search of nothing but empty terms finds nothing.
        QTest::newRow("AND with an empty term") << "vergi+" << false << text << false;
        QTest::newRow("OR ignores the empty term") << "vergi+" << true << text << true;
        QTest::newRow("OR of empty terms") << "+" << true << text << false;
        QTest::newRow("empty search") << "" << false << text << false;
        QTest::newRow("plus as text") << "a+b+c+d+e+f" << true << text << true;
        // "ef e f" holds none of "a" to "d" and not "e+f". The row shows that the '+' kept in the
        // fifth term is neither dropped nor read as a blank.
        QTest::newRow("plus as text absent") << "a+b+c+d+e+f" << true << u"ef e f"_s << false;
        // A blank inside a term must be met as it stands: "usul kanunu" is found and "usulkanunu"
        // is not.
        QTest::newRow("blanks inside a term") << "usul kanunu" << false << text << true;
        QTest::newRow("blanks inside a term absent") << "usulkanunu" << false << text << false;
    }

    void match() {
        QFETCH(QString, searchText);
        QFETCH(bool, any);
        QFETCH(QString, document);
        QFETCH(bool, matches);
        QCOMPARE(matchesTerms(pelvano::content::foldText(document), splitSearchTerms(searchText),
                              any ? MatchMode::Any : MatchMode::All),
                 matches);
    }
};

QTEST_GUILESS_MAIN(SearchTermsTest)
#include "test_search_terms.moc"
