// The archive scan finds exactly what a user reading each document in the viewer would find:
// on every archive of the demo library, terms drawn from the documents' own text, one thread
// and several.
#include "content/archive/archive_reader.h"
#include "content/archive/content_archive.h"
#include "content/catalogue/catalogue.h"
#include "content/codepage/text_folding.h"
#include "content/install/install_settings.h"
#include "content/install/password_roles.h"
#include "reading/viewer/document_viewer.h"
#include "search/scan/archive_scan.h"
#include "search/scan/search_terms.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace pelvano;
using namespace Qt::StringLiterals;

namespace {

// Runs the archive scan over every demo archive and checks that, for each search, it reports the
// same titles that matching the viewer's own text gives. demoArchives opens each archive, extracts
// each entry and stores the viewer's folded plain text beside its title; randomSearch draws search
// texts from that stored text; runScan starts a scan and waits for its finished signal. The
// expected list comes from matchesTerms over the stored texts in title order, and the scan must
// return exactly that list with no unreadable entries.
struct Archive {
    QString name;
    content::ArchivePassword password;
    QStringList titles;
    QStringList viewerTexts; // folded, one per title, empty when unreadable
};

// Walks four sections and each category's archive, skipping any that does not open. Each title
// gets one text, empty when extraction or loading fails, so viewerTexts stays index-aligned with
// titles; one viewer is reused for every entry.
QList<Archive> demoArchives(const QString& folder, const content::InstallSettings& settings) {
    QList<Archive> archives;
    reading::DocumentViewer viewer(reading::ViewerOptions{});
    for (const content::Section section :
         {content::Section::Tax, content::Section::CompanyLaw, content::Section::SocialSecurity,
          content::Section::Accountancy}) {
        for (const content::CategoryDescriptor& row : content::categories(section)) {
            Archive archive{
                row.archiveName(),
                settings.password(content::archivePasswordRole(section, row.archiveName())),
                {},
                {}};
            content::ContentArchive listing(folder);
            if (!listing.openArchive(archive.name))
                continue;
            archive.titles = listing.listEntries();
            auto reader = content::ArchiveReader::openInFolder(folder, archive.name);
            for (const QString& title : archive.titles) {
                const auto data = reader->extract(title, archive.password);
                const bool shown = data && viewer.loadEntryData(*data);
                archive.viewerTexts
                    << (shown ? content::foldText(viewer.toPlainText()) : QString());
            }
            archives << archive;
        }
    }
    return archives;
}

// A search text of one to three words of the archive's own documents, in capitals, so that
// most searches find something and many find only part of the list.
QString randomSearch(const Archive& archive, QRandomGenerator& random) {
    QStringList pieces;
    // bounded(1, 4) excludes 4, so a search has one to three pieces.
    for (int n = int(random.bounded(1, 4)); n > 0; --n) {
        const QString& text = archive.viewerTexts.at(random.bounded(archive.viewerTexts.size()));
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        // A text with no words, such as an unreadable entry stored empty, falls back to vergi so
        // no piece is empty.
        pieces << (words.isEmpty() ? u"vergi"_s : words.at(random.bounded(words.size())).toUpper());
    }
    return pieces.join(u'+');
}

// A QVERIFY here only returns from this helper, so the caller checks currentTestFailed. The
// receiver gives the connection a context that ends with the function, and
// QTRY_VERIFY_WITH_TIMEOUT runs the event loop for up to 30 seconds until finished is set.
void runScan(search::ScanRequest request, search::ScanResult& result) {
    search::ArchiveScan scan;
    bool finished = false;
    QObject receiver;
    QObject::connect(&scan, &search::ArchiveScan::finished, &receiver,
                     [&](const search::ScanResult& done) {
                         result = done;
                         finished = true;
                     });
    QVERIFY(scan.start(std::move(request)));
    QTRY_VERIFY_WITH_TIMEOUT(finished, 30000);
}

} // namespace

class ScanMatchesViewerTest final : public QObject {
    Q_OBJECT

private slots:
    void demoLibrary() {
        QTemporaryDir folder;
        QProcess tool;
        // The demo library is built by the program named in an environment variable, with two
        // minutes to finish.
        tool.start(qEnvironmentVariable("PELVANO_DAN"), {u"demo"_s, folder.path()});
        QVERIFY(tool.waitForFinished(120000) && tool.exitCode() == 0);
        const auto settings = content::InstallSettings::load(folder.path());
        QVERIFY(settings);
        const QList<Archive> archives = demoArchives(folder.path(), *settings);
        QVERIFY(archives.size() > 100);

        // A fixed seed makes every run draw the same searches.
        QRandomGenerator random(20261216);
        int searches = 0;
        int partial = 0;
        for (const Archive& archive : archives) {
            if (archive.titles.isEmpty())
                continue;
            // Each archive is scanned twice, with thread counts 1 and 0, each time with a fresh
            // search and match mode.
            for (const int threads : {1, 0}) {
                const QString text = randomSearch(archive, random);
                const auto mode =
                    random.bounded(2) ? search::MatchMode::Any : search::MatchMode::All;
                const QStringList terms = search::splitSearchTerms(text);
                QStringList expected;
                for (qsizetype i = 0; i < archive.titles.size(); ++i) {
                    if (search::matchesTerms(archive.viewerTexts.at(i), terms, mode))
                        expected << archive.titles.at(i);
                }
                search::ScanResult result;
                runScan({archive.titles, terms, mode, folder.path(), archive.name, archive.password,
                         threads},
                        result);
                if (QTest::currentTestFailed())
                    return;
                QVERIFY2(result.found == expected,
                         qPrintable(archive.name + u" «"_s + text + u"»"_s));
                QVERIFY(result.unreadable.isEmpty());
                ++searches;
                // A search is partial when it finds some titles but not all of them.
                partial += !expected.isEmpty() && expected.size() < archive.titles.size();
            }
        }
        qInfo("%d searches, %d found part of their archive", searches, partial);
        // More than a tenth of searches must be partial, for example over 40 of 400.
        QVERIFY2(partial > searches / 10, "the searches should tell documents apart");
    }
};

QTEST_MAIN(ScanMatchesViewerTest)
#include "test_scan_matches_viewer.moc"
