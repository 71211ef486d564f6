// Whatever is searched, the index finds per category exactly the titles the category search's
// scan finds, in the same order.
#include "index_comparison.h"
#include "index_fixture.h"

#include "content/codepage/text_folding.h"
#include "search/scan/search_terms.h"

#include <QTest>

using namespace pelvano;
using namespace pelvano::testing;
using search::MatchMode;

namespace {

// Compares every query in both modes; all archives must be answered by the index.
void compareQueries(const IndexFixture& fixture, const QStringList& queries) {
    for (const QString& text : queries) {
        for (const MatchMode mode : {MatchMode::All, MatchMode::Any}) {
            const auto result = fixture.search(search::splitSearchTerms(text), mode);
            QCOMPARE(result.scanned, 0);
            const QString difference = differenceFromScan(fixture, text, mode, result);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }
}

} // namespace

class IndexMatchesScanTest : public QObject {
    Q_OBJECT

private slots:
    void syntheticLibraryQueries() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(60, 2500);
        const auto report = fixture.index();
        QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));
        QCOMPARE(report.archivesChanged, int(fixture.archives().size()));
        std::mt19937 random(2026);
        QStringList queries = queriesFromTexts(fixture.documentTexts(), 40, random);
        // Folding of every i-form, terms across a blank, a term of one letter, an empty term.
        queries << QStringLiteral("VERGİ+vergı") << QStringLiteral("IŞLETME")
                << QStringLiteral("e v") << QStringLiteral("ü") << QStringLiteral("vergi++kanun")
                << QStringLiteral("zzqx") << QStringLiteral("ka+\"") << QStringLiteral("şı");
        compareQueries(fixture, queries);
    }

    void demoLibraryQueries() {
        IndexFixture fixture;
        QVERIFY(fixture.writeDemoLibrary());
        QVERIFY(fixture.index().failure.isEmpty());
        std::mt19937 random(7);
        compareQueries(fixture, queriesFromTexts(fixture.documentTexts(), 12, random));
    }

    void resultsAreGroupedInCatalogueOrderWithContext() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(20, 1500);
        QVERIFY(fixture.index().failure.isEmpty());
        const auto result = fixture.search(search::splitSearchTerms(u"vergi"), MatchMode::Any);
        QVERIFY(result.categories.size() > 1);
        for (std::size_t i = 1; i < result.categories.size(); ++i) {
            const auto& before = result.categories[i - 1].archive;
            const auto& after = result.categories[i].archive;
            QVERIFY(!after.section ||
                    (before.section.value_or(after.section.value()) <= after.section.value()));
        }
        // Lines of context for the first five results, each around a hit.
        int contexts = 0;
        for (const auto& category : result.categories) {
            for (const QString& line : category.contexts) {
                QVERIFY(content::foldText(line).contains(u"vergi"));
                QVERIFY(line.size() <= 102);
                ++contexts;
            }
        }
        QCOMPARE(contexts, 5);
    }
};

QTEST_GUILESS_MAIN(IndexMatchesScanTest)
#include "test_index_matches_scan.moc"
