// The parallel archive scan against a plain sequential reading of the same archive.
#include "content/codepage/text_folding.h"
#include "search/scan/archive_scan.h"
#include "search/scan/scan_runner.h"

#include "archive_test_support.h"
#include "content/archive/archive_reader.h"
#include "content/archive/content_archive.h"
#include "content/codepage/codepage.h"
#include "rtf/rtf_document.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace pelvano;
using namespace pelvano::search;
using namespace Qt::StringLiterals;

namespace {

// The words vary in case and in dotted and dotless I, so matching depends on foldText. e+f holds a
// plus and katma değer holds a space, both of which matter once the test joins words with +.
const QStringList kWords{u"vergi"_s,       u"VERGİ"_s,   u"Usul"_s,    u"kdv'nin"_s, u"KDV"_s,
                         u"istisna"_s,     u"ISTISNA"_s, u"ıstısna"_s, u"gelir"_s,   u"e+f"_s,
                         u"katma değer"_s, u"Şüpheli"_s, u"ÇĞÖ"_s};

// The password used for every entry except the two added under another; scans and the reference
// both read with it.
content::ArchivePassword password() {
    return content::ArchivePassword(content::toCp1254(u"arama sınaması"_s));
}

// Rich text with code-page escapes for everything beyond ASCII, or plain code-page text.
QByteArray document(const QString& text, bool rich) {
    // Both forms start from code-page 1254 bytes. The rich form escapes each byte of 0x80 or more
    // as \' plus two hex digits and wraps the body in a minimal RTF header, so the same words
    // reach the scan either escaped or raw.
    const QByteArray bytes = content::toCp1254(text);
    if (!rich)
        return bytes;
    QByteArray body;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        body += code < 0x80 ? QByteArray(1, byte)
                            : "\\'" + QByteArray::number(code, 16).rightJustified(2, '0');
    }
    return "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body +
           "\\par }";
}

QString randomText(QRandomGenerator& random) {
    QStringList words;
    // bounded(1, 6) excludes 6, giving one to five words drawn with repeats.
    for (int n = int(random.bounded(1, 6)); n > 0; --n)
        words.append(kWords.at(random.bounded(kWords.size())));
    return words.join(u' ');
}

// What a scan must find: every title's entry read and tested in list order on one thread.
ScanResult sequentialReference(const QString& path, const QStringList& titles,
                               const QStringList& terms, MatchMode mode) {
    ScanResult result;
    auto reader = content::ArchiveReader::open(path);
    for (const QString& title : titles) {
        const auto data = reader->extract(title, password());
        // Titles that fail to extract count as unreadable rather than non-matching, and the loop
        // goes on.
        if (!data) {
            result.unreadable.append(title);
            continue;
        }
        // Matching runs on the folded plain text, and plain code-page entries go through
        // rtf::plainText as well.
        if (matchesTerms(content::foldText(rtf::plainText(*data)), terms, mode))
            result.found.append(title);
    }
    // tested counts every title, readable or not.
    result.tested = int(titles.size());
    return result;
}

QStringList prefixOf(const QStringList& list, const QStringList& titles, int tested) {
    QStringList kept;
    for (const QString& title : list) {
        // Keeps members of list whose position in titles is below tested, in list's own order:
        // with tested = 9, only titles among the first nine of titles remain.
        if (titles.indexOf(title) < tested)
            kept.append(title);
    }
    return kept;
}

// Collects what a scan object reports, on the test's thread.
struct Receiver {
    // Each slot runs in the thread of context, which is the constructing thread. onOwnerThread is
    // cleared for good if any slot ever runs on another thread.
    explicit Receiver(ArchiveScan& scan) {
        const auto onThisThread = [this] {
            onOwnerThread = onOwnerThread && QThread::currentThread() == &owner;
        };
        QObject::connect(&scan, &ArchiveScan::progress, &context, [=, this](int d, int f) {
            onThisThread();
            done.append(d);
            found.append(f);
        });
        QObject::connect(&scan, &ArchiveScan::finished, &context,
                         [=, this](const ScanResult& result) {
                             onThisThread();
                             results.append(result);
                         });
        QObject::connect(&scan, &ArchiveScan::failed, &context, [=, this](const QString& reason) {
            onThisThread();
            failures.append(reason);
        });
    }

    QObject context;
    // Captured when the receiver is built: the thread every report must arrive on.
    QThread& owner = *QThread::currentThread();
    // Starts true and can only turn false.
    bool onOwnerThread = true;
    QList<int> done;
    QList<int> found;
    QList<ScanResult> results;
    QStringList failures;
};

} // namespace

class ArchiveScanTest final : public QObject {
    Q_OBJECT

private:
    // Holds the archive and the stray non-ZIP files for the whole test case, and removes them at
    // the end.
    QTemporaryDir folder_;
    QString path_;
    QStringList titles_; // list order, with an absent title among them

    // Every scan built here targets path_ with the full title list; tests change fields afterwards
    // where they need to.
    ScanRequest request(const QStringList& terms, MatchMode mode, int threads) const {
        ScanRequest scan;
        scan.titles = titles_;
        scan.terms = terms;
        scan.mode = mode;
        scan.archive = path_;
        scan.password = password();
        scan.threads = threads;
        return scan;
    }

private slots:
    void initTestCase() {
        path_ = folder_.filePath(u"arama.dan"_s);
        // A fixed seed, so entry contents and matches repeat from run to run.
        QRandomGenerator random(20261216);
        std::vector<std::pair<QString, QByteArray>> entries;
        for (int n = 0; n < 60; ++n) {
            // Titles carry a three-digit padded number and one word, e.g. n = 14 → "Madde 014 -
            // VERGİ", since 14 % 13 = 1.
            const QString title =
                u"Madde %1 - %2"_s.arg(n, 3, 10, QChar(u'0')).arg(kWords.at(n % kWords.size()));
            // n % 3 != 0 makes two entries in three rich; n = 0, 3, 6 … are plain code-page text.
            entries.emplace_back(title, document(randomText(random), n % 3 != 0));
            titles_.append(title);
        }
        {
            // The archive object is destroyed at the end of this block, before the file is patched
            // and read.
            content::ContentArchive archive(folder_.path());
            QVERIFY(archive.openPath(path_));
            QVERIFY(archive.addEntries(entries, password()));
            // Entries under another password, and one damaged behind the encryption.
            const content::ArchivePassword other("baska");
            QVERIFY(archive.addEntry(u"Başka parola 1"_s, document(u"vergi usul"_s, true), other));
            QVERIFY(archive.addEntry(u"Başka parola 2"_s, document(u"kdv"_s, false), other));
        }
        // These insertions shift later titles, and they happen in ascending order: the two
        // other-password entries and one title not in the archive land at positions 7, 31 and 45.
        titles_.insert(7, u"Başka parola 1"_s);
        titles_.insert(31, u"Başka parola 2"_s);
        titles_.insert(45, u"Olmayan kayıt"_s);
        // Overwrites one entry's stored checksum, giving the fourth unreadable title.
        content::test::patchCrc(path_, 12, 0x12345678);
        // Reversing the tail takes the list out of archive order, so results must follow the list
        // and not the archive.
        std::reverse(titles_.begin() + 20, titles_.end());
        QCOMPARE(int(titles_.size()), 63);
        // 60 entries plus three inserted titles. zzz matches nothing, so only unreadability
        // counts: two wrong-password entries, the absent title and the damaged one.
        QCOMPARE(sequentialReference(path_, titles_, {u"zzz"_s}, MatchMode::Any).unreadable.size(),
                 4);
    }

    void scanEqualsSequentialReading() {
        QRandomGenerator random(42);
        for (int round = 0; round < 12; ++round) {
            // Spaces become +, the separator splitSearchTerms is given in these tests.
            const QString text = randomText(random).replace(u' ', u'+');
            const QStringList terms = splitSearchTerms(text);
            const MatchMode mode = random.bounded(2) ? MatchMode::Any : MatchMode::All;
            const ScanResult expected = sequentialReference(path_, titles_, terms, mode);
            for (const int threads : {1, 4}) {
                QList<int> reports;
                // nullptr means no stop flag. The callback records every done count so their order
                // can be checked.
                const auto result = runScan(request(terms, mode, threads), nullptr,
                                            [&](int done, int) { reports.append(done); });
                QVERIFY(result);
                QCOMPARE(result->found, expected.found);
                QCOMPARE(result->unreadable, expected.unreadable);
                QCOMPARE(result->tested, int(titles_.size()));
                QVERIFY(!result->stopped);
                // Progress must never go back and must end at the full list, whatever the thread
                // count.
                QVERIFY(std::ranges::is_sorted(reports));
                QCOMPARE(reports.last(), int(titles_.size()));
            }
        }
    }

    void stopKeepsTheTestedPrefix() {
        const QStringList terms = splitSearchTerms(u"vergi+kdv+istisna"_s);
        const ScanResult all = sequentialReference(path_, titles_, terms, MatchMode::Any);
        for (const int threads : {1, 3}) {
            for (const int stopAfter : {1, 9, 40}) {
                std::atomic_bool stop{false};
                int lastFound = -1;
                const auto result = runScan(request(terms, MatchMode::Any, threads), &stop,
                                            [&](int done, int found) {
                                                lastFound = found;
                                                // The stop is requested from inside the progress
                                                // callback once done reaches stopAfter.
                                                if (done >= stopAfter)
                                                    stop = true;
                                            });
                QVERIFY(result);
                // Other threads may have finished the rest while the prefix waited for one.
                QVERIFY(result->tested >= stopAfter);
                QCOMPARE(result->stopped, result->tested < titles_.size());
                // With one thread the scan must stop exactly at stopAfter.
                if (threads == 1)
                    QCOMPARE(result->tested, stopAfter);
                // Found and unreadable titles must equal the reference limited to the tested
                // prefix.
                QCOMPARE(result->found, prefixOf(all.found, titles_, result->tested));
                QCOMPARE(result->unreadable, prefixOf(all.unreadable, titles_, result->tested));
                // The last progress report's found count must match the final result.
                QCOMPARE(lastFound, int(result->found.size()));
            }
        }
    }

    void archiveInAFolderAndEmptyList() {
        ScanRequest scan = request({u"vergi"_s}, MatchMode::All, 2);
        // archive is now a name resolved against folder; here it names the same file as path_.
        scan.folder = folder_.path();
        scan.archive = u"arama.dan"_s;
        scan.titles = {titles_.at(0)};
        const auto one = runScan(scan, nullptr, {});
        QVERIFY(one);
        QCOMPARE(one->tested, 1);
        scan.titles.clear();
        const auto none = runScan(scan, nullptr, {});
        // An empty title list still yields a result, with nothing tested, found or stopped.
        QVERIFY(none && none->found.isEmpty() && !none->stopped && none->tested == 0);
    }

    void unopenableArchiveIsAnError() {
        const QString notZip = folder_.filePath(u"bozuk.dan"_s);
        content::test::writeBytes(notZip, "Bu bir ZIP dosyası değil.");
        ScanRequest scan = request({u"vergi"_s}, MatchMode::All, 2);
        scan.archive = notZip;
        QString error;
        // A file that is not a ZIP gives no result and fills in the error text.
        QVERIFY(!runScan(scan, nullptr, {}, &error));
        QVERIFY(!error.isEmpty());
        scan.folder = folder_.path();
        // A name that leaves the folder through .. gives no result either.
        scan.archive = u"../arama.dan"_s;
        QVERIFY(!runScan(scan, nullptr, {}));
    }

    void scanObjectReportsOnItsOwnersThread() {
        ArchiveScan scan;
        Receiver receiver(scan);
        const QStringList terms{u"kdv"_s};
        QVERIFY(scan.start(request(terms, MatchMode::All, 3)));
        // Polls, processing events, for up to 20 seconds until finished has arrived once.
        QTRY_COMPARE_WITH_TIMEOUT(receiver.results.size(), 1, 20000);
        QVERIFY(!scan.isRunning());
        // Every signal, progress included, arrived on the test thread.
        QVERIFY(receiver.onOwnerThread);
        const ScanResult& result = receiver.results.first();
        QCOMPARE(result.found, sequentialReference(path_, titles_, terms, MatchMode::All).found);
        QVERIFY(std::ranges::is_sorted(receiver.done));
        QCOMPARE(receiver.done.last(), int(titles_.size()));
        QCOMPARE(receiver.found.last(), int(result.found.size()));

        ScanRequest broken = request(terms, MatchMode::All, 2);
        broken.archive = folder_.filePath(u"kaput.dan"_s);
        content::test::writeBytes(broken.archive, "ZIP değil");
        // start accepts the broken archive. The failure arrives later through the failed signal,
        // and finished is not emitted again.
        QVERIFY(scan.start(broken));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.failures.size(), 1, 20000);
        QCOMPARE(receiver.results.size(), 1);
    }

    // Whenever the stop arrives, the result is the reference on the prefix it tested, and the
    // object takes the next scan.
    void scanObjectStopsAndStartsAgain() {
        ArchiveScan scan;
        Receiver receiver(scan);
        const QStringList terms{u"vergi"_s};
        const ScanResult all = sequentialReference(path_, titles_, terms, MatchMode::All);
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(scan.start(request(terms, MatchMode::All, 2)));
            // Stopping right after start lets the stop land at any point of the scan.
            scan.stop();
            QTRY_COMPARE_WITH_TIMEOUT(receiver.results.size(), round, 20000);
            const ScanResult& result = receiver.results.last();
            QCOMPARE(result.found, prefixOf(all.found, titles_, result.tested));
            // stopped is true only when the stop left titles untested.
            QCOMPARE(result.stopped, result.tested < titles_.size());
        }
    }
};

// Runs without a GUI application; the event loop still delivers the queued scan signals.
QTEST_GUILESS_MAIN(ArchiveScanTest)
#include "test_archive_scan.moc"
