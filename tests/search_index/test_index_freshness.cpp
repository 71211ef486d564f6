// After an archive changes, searches stay exact before the index catches up (the archive is
// scanned) and after (only the changed archive, and within it only the changed entries, are
// read again).
#include "index_comparison.h"
#include "index_fixture.h"

#include "content/codepage/codepage.h"
#include "search/index/index_reader.h"
#include "search/index/index_status.h"
#include "search/scan/search_terms.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>

using namespace pelvano;
using namespace pelvano::testing;
using search::MatchMode;

namespace {

// A word the synthetic documents do not hold, so the number of titles found equals the number of
// documents added with it.
const QString kNewWord = QStringLiteral("Zebercetli");

// Index 0 is the start page, so this returns the first category. The library needs at least two
// archives.
const search::index::IndexedArchive& firstCategory(const IndexFixture& fixture) {
    return fixture.archives().at(1);
}

// The word the tool's --password option takes for a role. Every role other than the tax archive
// and the start page maps to "section".
QString roleName(content::PasswordRole role) {
    return role == content::PasswordRole::TaxArchive  ? QStringLiteral("tax")
           : role == content::PasswordRole::StartPage ? QStringLiteral("start")
                                                      : QStringLiteral("section");
}

// True only when the index opens and records the archive as fresh. An index that fails to open
// counts as not fresh, and its error text is dropped.
bool isFresh(const IndexFixture& fixture, const QString& archive) {
    QString error;
    auto reader = search::index::IndexReader::open(fixture.file(), &error);
    return reader && reader->isFresh(archive);
}

} // namespace

class IndexFreshnessTest : public QObject {
    Q_OBJECT

private slots:
    // Adds one entry through the tool, then removes it. Each reindex must read or drop only that
    // entry, and searches must find it exactly while it exists.
    void addAndRemoveReindexOnlyWhatChanged() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(30, 1500);
        QVERIFY(fixture.index().failure.isEmpty());
        const auto& archive = firstCategory(fixture);
        const QString path = QDir(fixture.library()).filePath(archive.name);

        QTemporaryFile document;
        QVERIFY(document.open());
        document.write(content::toCp1254(QStringLiteral("Yeni belge: %1 hükmü.").arg(kNewWord)));
        document.close();
        QCOMPARE(fixture.runTool({QStringLiteral("--password"), roleName(archive.role),
                                  QStringLiteral("add"), path, QStringLiteral("Yeni Belge"),
                                  document.fileName()}),
                 0);

        // Before the index catches up the archive is scanned, and found all the same.
        QVERIFY(!isFresh(fixture, archive.name));
        const QStringList terms = search::splitSearchTerms(kNewWord);
        auto result = fixture.search(terms, MatchMode::All);
        // One scanned archive means the stale archive was read directly, and the new word was
        // still found once.
        QCOMPARE(result.scanned, 1);
        QCOMPARE(result.count(), 1);

        auto report = fixture.index();
        QCOMPARE(report.archivesChanged, 1);
        QCOMPARE(report.entriesRead, 1);
        QCOMPARE(report.entriesDropped, 0);
        result = fixture.search(terms, MatchMode::All);
        // Once the index caught up, nothing is scanned; one entry read shows that the archive's
        // other entries were left alone.
        QCOMPARE(result.scanned, 0);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.categories.front().titles, QStringList{QStringLiteral("Yeni Belge")});
        // An AND search over the updated index must still agree with scanning every archive, not
        // only with the new entry.
        const QString text = QStringLiteral("kanun+Belge");
        const auto both = fixture.search(search::splitSearchTerms(text), MatchMode::All);
        QVERIFY(differenceFromScan(fixture, text, MatchMode::All, both).isEmpty());

        QCOMPARE(fixture.runTool({QStringLiteral("--password"), roleName(archive.role),
                                  QStringLiteral("rm"), path, QStringLiteral("Yeni Belge")}),
                 0);
        // The removal is picked up with nothing read and one entry dropped, after which the new
        // word is found nowhere.
        report = fixture.index();
        QCOMPARE(report.archivesChanged, 1);
        QCOMPARE(report.entriesRead, 0);
        QCOMPARE(report.entriesDropped, 1);
        QCOMPARE(fixture.search(terms, MatchMode::All).count(), 0);
    }

    void untouchedLibraryReadsNothing() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(10, 1000);
        QVERIFY(fixture.index().failure.isEmpty());
        // Indexing a second time with no archive touched finds no change and reads no entry.
        const auto report = fixture.index();
        QCOMPARE(report.archivesChanged, 0);
        QCOMPARE(report.entriesRead, 0);
    }

    void statusNamesFreshStaleAndMissing() {
        IndexFixture fixture;
        fixture.writeSyntheticLibrary(5, 1000);
        QByteArray output;
        QCOMPARE(fixture.runTool({QStringLiteral("index"), QStringLiteral("--status")}, &output),
                 0);
        // Before any indexing, the status lists every indexed archive as missing, one
        // "\tmissing\n" line each.
        QCOMPARE(output.count("\tmissing\n"), qsizetype(search::index::indexedArchives().size()));
        QVERIFY(fixture.index().failure.isEmpty());
        const QString path = QDir(fixture.library()).filePath(firstCategory(fixture).name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        file.seek(0);
        file.write(bytes); // the same bytes, a new modification time
        file.close();
        QCOMPARE(fixture.runTool({QStringLiteral("index"), QStringLiteral("--status")}, &output),
                 0);
        // A new modification time alone marks the archive stale. The untouched start page stays
        // fresh, and nothing is missing once indexed.
        QVERIFY(output.contains(firstCategory(fixture).name.toUtf8() + "\tstale\n"));
        QVERIFY(output.contains(fixture.archives().front().name.toUtf8() + "\tfresh\n"));
        QVERIFY(!output.contains("\tmissing\n"));
        // The archive's entries are unchanged: its identity is taken anew, nothing is read.
        const auto report = fixture.index();
        QCOMPARE(report.entriesRead, 0);
        // The archive counts as fresh again although no entry was read.
        QVERIFY(isFresh(fixture, firstCategory(fixture).name));
    }
};

QTEST_GUILESS_MAIN(IndexFreshnessTest)
#include "test_index_freshness.moc"
