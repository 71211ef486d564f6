// The program keeps the index fresh by itself: after an editor's store or delete, and after a
// new version of an archive is renamed into place (as the online update and the bulk
// replacement install theirs), only what changed is read again; and the category search
// takes the index's answer only while it is the scan's.
#include "index_fixture.h"

#include "content/archive/content_archive.h"
#include "content/catalogue/title_order.h"
#include "maintenance/core/replace_run.h"
#include "search/index/index_keeper.h"
#include "search/index/indexed_scan.h"
#include "search/scan/scan_runner.h"
#include "support/rtf_fixtures.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

using namespace pelvano;
using namespace pelvano::testing;
using search::MatchMode;
using search::index::IndexRunReport;

namespace {

constexpr int kRefreshWaitMs = 60000;
const QString kNewWord = QStringLiteral("Zebercetli");

// The refreshes the keeper runs until one finds a changed archive, added up: a slow writer
// may let a refresh run between its first step and its rename.
std::optional<IndexRunReport> refreshAfterChange(search::index::IndexKeeper& keeper) {
    QSignalSpy finished(&keeper, &search::index::IndexKeeper::finished);
    IndexRunReport total;
    while (total.archivesChanged == 0) {
        if (finished.isEmpty() && !finished.wait(kRefreshWaitMs))
            return std::nullopt;
        const auto report = finished.takeFirst().first().value<IndexRunReport>();
        total.archives = report.archives;
        total.archivesChanged += report.archivesChanged;
        total.entriesRead += report.entriesRead;
        total.entriesDropped += report.entriesDropped;
        total.failure += report.failure;
    }
    return total;
}

search::ScanRequest categoryRequest(const IndexFixture& fixture,
                                    const search::index::IndexedArchive& archive,
                                    const QString& text, MatchMode mode) {
    content::ContentArchive opened(fixture.library());
    opened.openArchive(archive.name);
    return {.titles = content::orderCategoryTitles(opened.listEntries(), archive.order).titles,
            .terms = search::splitSearchTerms(text),
            .mode = mode,
            .folder = fixture.library(),
            .archive = archive.name,
            .password = fixture.settings().password(archive.role)};
}

} // namespace

class IndexKeeperTest : public QObject {
    Q_OBJECT

private slots:
    void followsStoresDeletesAndReplacedArchives() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(20, 1500);
        search::index::IndexKeeper keeper(fixture.file(), fixture.settings());
        keeper.start();
        auto report = refreshAfterChange(keeper);
        QVERIFY(report);
        QVERIFY2(report->failure.isEmpty(), qPrintable(report->failure));
        QCOMPARE(report->archivesChanged, int(fixture.archives().size()));

        const auto& archive = fixture.archives().at(1);
        const content::ArchivePassword& password = fixture.settings().password(archive.role);
        content::ContentArchive editor(fixture.library());
        QVERIFY(editor.openArchive(archive.name));
        QVERIFY(editor.addEntry(QStringLiteral("Yeni Belge"),
                                rtfText(QStringLiteral("Yeni hüküm: %1.").arg(kNewWord)),
                                password));
        report = refreshAfterChange(keeper);
        QVERIFY(report);
        QCOMPARE(report->archivesChanged, 1);
        QCOMPARE(report->entriesRead, 1);
        auto found = fixture.search(search::splitSearchTerms(kNewWord), MatchMode::All);
        QCOMPARE(found.scanned, 0);
        QCOMPARE(found.count(), 1);

        // A new version made beside the archive and renamed over it.
        const QString path = QDir(fixture.library()).filePath(archive.name);
        const QString copy = path + QStringLiteral(".new");
        QVERIFY(QFile::copy(path, copy));
        content::ContentArchive installer(fixture.library());
        QVERIFY(installer.openPath(copy));
        QVERIFY(installer.addEntry(QStringLiteral("Güncel Belge"),
                                   rtfText(QStringLiteral("Güncel %1 metni.").arg(kNewWord)),
                                   password));
        QVERIFY(::rename(QFile::encodeName(copy).constData(),
                         QFile::encodeName(path).constData()) == 0);
        report = refreshAfterChange(keeper);
        QVERIFY(report);
        QCOMPARE(report->entriesRead, 1);
        QCOMPARE(fixture.search(search::splitSearchTerms(kNewWord), MatchMode::All).count(), 2);

        QVERIFY(editor.openArchive(archive.name));
        QVERIFY(editor.deleteEntries({QStringLiteral("Yeni Belge")}));
        report = refreshAfterChange(keeper);
        QVERIFY(report);
        QCOMPARE(report->entriesRead, 0);
        QCOMPARE(report->entriesDropped, 1);
        found = fixture.search(search::splitSearchTerms(kNewWord), MatchMode::All);
        QCOMPARE(found.scanned, 0);
        QCOMPARE(found.count(), 1);
    }

    // A bulk replacement rewrites only the documents it changes, and the index reads only
    // those again.
    void bulkReplacementReindexesOnlyTheChangedDocuments() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(30, 1500);
        QVERIFY(fixture.index().failure.isEmpty());
        const auto& archive = fixture.archives().at(1);
        const maintenance::EditRequest edit{{{QStringLiteral("vergi"), kNewWord}}, std::nullopt};
        const auto plan =
            maintenance::planRun({{QDir(fixture.library()).filePath(archive.name),
                                   fixture.settings().password(archive.role), std::nullopt}},
                                 edit);
        QVERIFY(plan);
        const int changing = int(plan->documentsToChange());
        QVERIFY(changing > 0);
        QVERIFY(changing < 30);
        const maintenance::RunOutcome outcome = maintenance::writeRun(*plan, edit);
        QVERIFY2(outcome.written, qPrintable(outcome.failure));

        const auto report = fixture.index();
        QCOMPARE(report.archivesChanged, 1);
        QCOMPARE(report.entriesRead, changing);
        const QStringList terms = search::splitSearchTerms(kNewWord);
        const auto found = fixture.search(terms, MatchMode::All);
        QCOMPARE(found.scanned, 0);
        QCOMPARE(found.count(), changing);
    }

    // Whole lists and the narrower lists of a search among results, AND and OR: the index's
    // answer is the scan's, and a changed archive is left to the scan.
    void categorySearchTakesTheIndexOnlyWhereItIsTheScan() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(40, 1500);
        QVERIFY(fixture.index().failure.isEmpty());
        for (const auto& archive : fixture.archives()) {
            for (const MatchMode mode : {MatchMode::All, MatchMode::Any}) {
                search::ScanRequest request =
                    categoryRequest(fixture, archive, QStringLiteral("vergi+ı"), mode);
                for (int narrowed = 0; narrowed < 2; ++narrowed) {
                    const auto answered = search::index::answerFromIndex(fixture.file(), request);
                    QVERIFY2(answered, qPrintable(archive.name));
                    const auto scanned = search::runScan(request, nullptr, {});
                    QVERIFY(scanned);
                    QCOMPARE(answered->found, scanned->found);
                    QCOMPARE(answered->unreadable, scanned->unreadable);
                    QCOMPARE(answered->tested, scanned->tested);
                    // Every other title, the last found first among them.
                    QStringList fewer;
                    for (qsizetype i = request.titles.size() - 1; i >= 0; i -= 2)
                        fewer.prepend(request.titles.at(i));
                    request.titles = fewer;
                }
            }
        }
        const auto& archive = fixture.archives().at(1);
        content::ContentArchive editor(fixture.library());
        QVERIFY(editor.openArchive(archive.name));
        QVERIFY(editor.deleteEntries({editor.listEntries().first()}));
        QVERIFY(!search::index::answerFromIndex(
            fixture.file(),
            categoryRequest(fixture, archive, QStringLiteral("vergi"), MatchMode::All)));
    }
};

QTEST_MAIN(IndexKeeperTest)
#include "test_index_keeper.moc"
