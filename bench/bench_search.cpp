// The archive scan over a synthetic category archive, beside the work it cannot avoid (the
// same entries decrypted and inflated by two threads, nothing else) and beside Info-ZIP's
// unzip piped into grep on the same archive, all in the same run.
//
//   bench_search [ENTRIES]
//
// The archive (ENTRIES, default 5000, of 20 KB each) is written by `pelvano-dan corpus` into a
// temporary folder under a throwaway password, which may therefore stand on unzip's command
// line.

#include "bench_corpus.h"
#include "content/archive/archive_reader.h"
#include "content/codepage/text_folding.h"
#include "rtf/rtf_document.h"
#include "search/scan/archive_scan.h"
#include "search/scan/scan_runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

using namespace pelvano;

namespace {

constexpr int kEntrySize = 20 * 1024;
constexpr int kRounds = 3;
constexpr int kRawThreads = 2;
const QString kPassword = QStringLiteral("bench arama 2026");
const QString kTerm = QStringLiteral("vergi");
// Absent from the corpus, so that every document is read to its end.
const QString kAbsentTerm = QStringLiteral("qxzç");

template <typename Run> double bestSeconds(Run run) {
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

// Bytes of all entries decrypted and inflated by `threads` readers, each taking every
// threads-th title.
qint64 extractAll(const QString& path, const QStringList& titles,
                  const content::ArchivePassword& password, int threads) {
    std::atomic<qint64> bytes{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            auto reader = content::ArchiveReader::open(path);
            for (qsizetype i = t; reader && i < titles.size(); i += threads) {
                if (const auto data = reader->extract(titles[i], password))
                    bytes += data->size();
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    return bytes;
}

// unzip -p -P PASSWORD ARCHIVE | grep -c TERM; the count of matching lines, or -1.
int unzipGrep(const QString& path) {
    QProcess unzip;
    QProcess grep;
    unzip.setStandardOutputProcess(&grep);
    unzip.setStandardErrorFile(QProcess::nullDevice());
    grep.start(QStringLiteral("grep"), {QStringLiteral("-c"), kTerm});
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-p"), QStringLiteral("-P"), kPassword, path});
    unzip.waitForFinished(-1);
    grep.waitForFinished(-1);
    return grep.exitCode() <= 1 ? grep.readAllStandardOutput().trimmed().toInt() : -1;
}

// Where one thread's time goes when it scans every entry: decrypting and inflating (one step
// in the archive layer), turning RTF into text, folding and matching.
struct TimeSplit {
    double extract = 0;
    double text = 0;
    double match = 0;
};

TimeSplit measureTimeSplit(const QString& path, const QStringList& titles,
                           const content::ArchivePassword& password, const QStringList& terms) {
    TimeSplit split;
    auto reader = content::ArchiveReader::open(path);
    QElapsedTimer timer;
    for (const QString& title : titles) {
        timer.start();
        const auto data = reader ? reader->extract(title, password) : std::nullopt;
        split.extract += double(timer.nsecsElapsed()) / 1e9;
        if (!data)
            continue;
        timer.start();
        QString text = rtf::plainText(*data);
        split.text += double(timer.nsecsElapsed()) / 1e9;
        timer.start();
        content::foldInPlace(text);
        search::matchesTerms(text, terms, search::MatchMode::All);
        split.match += double(timer.nsecsElapsed()) / 1e9;
    }
    return split;
}

// What a window's thread sees of a scan it started: the worst lateness of a 10 ms timer while
// the scan runs, and how long until the first progress report that counts a match (the status
// bar's first "(1 kayıt bulundu)").
struct Responsiveness {
    double worstLatenessMs = 0;
    double firstMatchMs = -1;
};

Responsiveness measureResponsiveness(search::ScanRequest request) {
    Responsiveness measured;
    search::ArchiveScan scan;
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    qint64 lastTick = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        measured.worstLatenessMs =
            std::max(measured.worstLatenessMs, double(now - lastTick) / 1e6 - 10.0);
        lastTick = now;
    });
    QObject::connect(&scan, &search::ArchiveScan::progress, [&](int, int found) {
        if (found > 0 && measured.firstMatchMs < 0)
            measured.firstMatchMs = double(clock.nsecsElapsed()) / 1e6;
    });
    QObject::connect(&scan, &search::ArchiveScan::finished, &loop, &QEventLoop::quit);
    QObject::connect(&scan, &search::ArchiveScan::failed, &loop, &QEventLoop::quit);
    clock.start();
    tick.start();
    if (scan.start(std::move(request)))
        loop.exec();
    return measured;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int entries = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5000;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("arama.dan"));
    std::printf("writing %d entries of %d bytes...\n", entries, kEntrySize);
    if (!writeBenchCorpus(path, entries, kEntrySize, kPassword)) {
        std::fprintf(stderr, "pelvano-dan corpus failed\n");
        return 1;
    }
    const auto reader = content::ArchiveReader::open(path);
    const QStringList titles = reader ? reader->titles() : QStringList();
    const content::ArchivePassword password(kPassword.toLatin1());

    qint64 rtfBytes = 0;
    const double raw =
        bestSeconds([&] { rtfBytes = extractAll(path, titles, password, kRawThreads); });
    const double megabytes = double(rtfBytes) / 1e6;

    search::ScanRequest request;
    request.titles = titles;
    request.terms = search::splitSearchTerms(kTerm);
    request.archive = path;
    request.password = password;
    int found = 0;
    int unreadable = 0;
    const auto runScan = [&] {
        const auto result = search::runScan(request, nullptr, {});
        found = result ? int(result->found.size()) : -1;
        unreadable = result ? int(result->unreadable.size()) : -1;
    };
    const double scan = bestSeconds(runScan);
    const int foundFrequent = found;
    request.terms = search::splitSearchTerms(kAbsentTerm);
    const double scanAbsent = bestSeconds(runScan);

    std::printf("%lld entries, %.1f MB of RTF, term \"%s\", %d threads\n",
                static_cast<long long>(titles.size()), megabytes, qPrintable(kTerm),
                QThread::idealThreadCount());
    std::printf("scan:              %7.3f s  %7.1f MB/s  %8.0f entries/s  (%d found)\n", scan,
                megabytes / scan, double(titles.size()) / scan, foundFrequent);
    std::printf("scan, absent term: %7.3f s  %7.1f MB/s  %8.0f entries/s  (%d found, %d "
                "unreadable)\n",
                scanAbsent, megabytes / scanAbsent, double(titles.size()) / scanAbsent, found,
                unreadable);
    std::printf("extract only (%d): %7.3f s  %7.1f MB/s  %8.0f entries/s\n", kRawThreads, raw,
                megabytes / raw, double(titles.size()) / raw);
    std::printf("scan / extract-only time: %.2f (absent term %.2f)\n", scan / raw,
                scanAbsent / raw);

    const TimeSplit split =
        measureTimeSplit(path, titles, password, search::splitSearchTerms(kAbsentTerm));
    const double total = split.extract + split.text + split.match;
    std::printf("one thread, absent term: decrypt+inflate %.3f s (%.0f%%), RTF to text %.3f s "
                "(%.0f%%), fold+match %.3f s (%.0f%%)\n",
                split.extract, 100 * split.extract / total, split.text, 100 * split.text / total,
                split.match, 100 * split.match / total);

    request.terms = search::splitSearchTerms(kTerm);
    const Responsiveness seen = measureResponsiveness(request);
    std::printf("during a scan: worst lateness of a 10 ms timer %.1f ms, first match reported "
                "after %.1f ms\n",
                seen.worstLatenessMs, seen.firstMatchMs);

    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        std::printf("unzip not found: no comparison with unzip | grep\n");
        return 0;
    }
    int lines = 0;
    const double unzip = bestSeconds([&] { lines = unzipGrep(path); });
    std::printf("unzip -p | grep -c: %6.3f s  %7.1f MB/s  (%d lines)\n", unzip, megabytes / unzip,
                lines);
    std::printf("scan / unzip|grep time: %.2f (absent term %.2f)\n", scan / unzip,
                scanAbsent / unzip);
    return 0;
}
