// The whole-library search box's terms, the terms the index can look up, and the line of
// context shown under a result.
#include "search/index/context_line.h"
#include "search/index/library_query.h"
#include "search/index/term_plan.h"

#include <QTest>

using namespace pelvano::search;
using namespace pelvano::search::index;
using namespace Qt::StringLiterals;

namespace {

VocabularyLookup vocabulary() {
    // The int argument is ignored. Containing matches a word that holds the piece anywhere; any
    // other mode matches a word that ends with it. The list is always returned, even when empty:
    // "ergi" with Containing gives vergi and vergisi, and "zzz" gives an empty list.
    return [](const QString& piece, WordMatch how, int) {
        static const QStringList kWords{"vergi", "vergisi", "kdv", "katma", "değer", "kanun"};
        QStringList found;
        for (const QString& word : kWords) {
            if (how == WordMatch::Containing ? word.contains(piece) : word.endsWith(piece))
                found.append(word);
        }
        return std::optional<QStringList>(found);
    };
}

} // namespace

class IndexTermsTest : public QObject {
    Q_OBJECT

private slots:
    void queryTerms_data() {
        // Each row gives the box text and the terms expected from it. The terms are folded to
        // lower case ("İSTİSNA" gives "istisna"), a quoted phrase keeps its blanks and any '+', a
        // fifth term takes the rest of the text, and an unmatched quote stays as text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("as the category search")
            << "Vergi + İSTİSNA" << QStringList{"vergi", "istisna"};
        QTest::newRow("phrase keeps its blanks")
            << "\" gelir vergisi \"+kdv" << QStringList{" gelir vergisi ", "kdv"};
        QTest::newRow("plus inside a phrase") << "\"a+b\"+c" << QStringList{"a+b", "c"};
        QTest::newRow("fifth term keeps the rest")
            << "a+b+c+d+e+f" << QStringList{"a", "b", "c", "d", "e+f"};
        QTest::newRow("lone quote stays") << "\"vergi" << QStringList{"\"vergi"};
    }
    void queryTerms() {
        QFETCH(QString, text);
        QFETCH(QStringList, terms);
        QCOMPARE(libraryQueryTerms(text), terms);
        // Quotes are the only place where the two splitters may differ, so texts without a quote
        // must agree with the category search's split.
        if (!text.contains(u'"'))
            QCOMPARE(libraryQueryTerms(text), splitSearchTerms(text));
    }

    // A small vocabulary stands for the index's.
    void termPlans_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<bool>("any");
        QTest::addColumn<QString>("match");
        QTest::addColumn<QStringList>("check");
        // A piece from inside words becomes an OR of every vocabulary word that contains it.
        // Nothing is left to check in the text, since each listed word holds the piece.
        QTest::newRow("inside words: exact")
            << QStringList{"ergi"} << false << "(\"vergi\" OR \"vergisi\")" << QStringList{};
        QTest::newRow("whole word") << QStringList{"kdv"} << false << "\"kdv\"" << QStringList{};
        // A term with a blank becomes a phrase whose first word is completed from the vocabulary
        // ("atma" gives "katma") and whose last word is open as a prefix. Because that phrase can
        // match more than the term, the term is also checked in the text.
        QTest::newRow("across a blank: phrase and check")
            << QStringList{"atma değ"} << false << "\"katma değ\" *" << QStringList{"atma değ"};
        QTest::newRow("word with punctuation after")
            << QStringList{"kdv'"} << false << "\"kdv\"" << QStringList{"kdv'"};
        // "%" holds no word to look up, so match is empty: every document is a candidate and "%"
        // is checked in each.
        QTest::newRow("no word at all: every document checked")
            << QStringList{"%"} << false << "" << QStringList{"%"};
        QTest::newRow("and") << QStringList{"kdv", "ergi"} << false
                             << "\"kdv\" AND (\"vergi\" OR \"vergisi\")" << QStringList{};
        // In Any mode a term that no word holds cannot add matches, so it is dropped from the
        // query.
        QTest::newRow("or drops a term no word holds")
            << QStringList{"zzz", "kdv"} << true << "\"kdv\"" << QStringList{};
        // In Any mode a single term that must be checked empties the match, so every document is a
        // candidate and all of the terms are checked.
        QTest::newRow("or with a checked term checks all")
            << QStringList{"kdv", "%"} << true << "" << QStringList{"kdv", "%"};
    }
    void termPlans() {
        QFETCH(QStringList, terms);
        QFETCH(bool, any);
        QFETCH(QString, match);
        QFETCH(QStringList, check);
        // An empty optional means that no plan exists and only a scan can answer.
        const std::optional<TermPlan> plan =
            planTerms(terms, any ? MatchMode::Any : MatchMode::All, vocabulary());
        QVERIFY(plan && !plan->nothingMatches);
        QCOMPARE(plan->match, match);
        QCOMPARE(plan->check, check);
    }

    void termsNothingMatchesOrOnlyAScanAnswers() {
        // In All mode a term that no word holds ("zzz"), or an empty term, makes nothing match. In
        // Any mode that happens only when every term is empty or held by no word.
        QVERIFY(planTerms({"zzz"}, MatchMode::All, vocabulary())->nothingMatches);
        QVERIFY(planTerms({"kdv", "zzz"}, MatchMode::All, vocabulary())->nothingMatches);
        QVERIFY(planTerms({"kdv", ""}, MatchMode::All, vocabulary())->nothingMatches);
        QVERIFY(planTerms({"", "zzz"}, MatchMode::Any, vocabulary())->nothingMatches);
        // A lone high surrogate, and the replacement character U+FFFD, give no plan at all.
        QVERIFY(!planTerms({QString(QChar(0xD800)) + u"abc"_s}, MatchMode::All, vocabulary()));
        QVERIFY(!planTerms({u"ab\uFFFD"_s}, MatchMode::Any, vocabulary()));
        // Too many words hold the piece: every document is a candidate, checked.
        const auto plan = planTerms({"e"}, MatchMode::All, [](const QString&, WordMatch, int) {
            // An empty optional from the lookup means the piece cannot be answered from the
            // vocabulary, here standing for too many words holding it.
            return std::optional<QStringList>();
        });
        QVERIFY(plan->match.isEmpty());
        QCOMPARE(plan->check, QStringList{"e"});
    }

    void contextAroundTheFirstHit() {
        const QString text = QStringLiteral("Başlık\nBirinci satır\tVERGİ burada\nson");
        // The context comes from the line with the first hit, with tabs turned to blanks and the
        // original case kept. No hit gives an empty string.
        QCOMPARE(contextLine(text, {"vergi"}), QStringLiteral("Birinci satır VERGİ burada"));
        QCOMPARE(contextLine(text, {"yok"}), QString());
        const QString longLine = QString(300, u'a') + u"HEDEF"_s + QString(300, u'b');
        const QString line = contextLine(longLine, {"hedef"});
        QVERIFY(line.startsWith(u"…") && line.endsWith(u"…") && line.contains(u"HEDEF"));
        // A line clipped on both sides gains an ellipsis at each end, hence kContextWidth plus two
        // characters.
        QVERIFY(line.size() <= kContextWidth + 2);
    }
};

QTEST_GUILESS_MAIN(IndexTermsTest)
#include "test_index_terms.moc"
