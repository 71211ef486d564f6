// Bulk replacement over synthetic category archives, beside the least a rewrite of the same
// archive costs (every entry extracted and stored back unchanged in one rewrite), in the same
// run:
//   - the dry run (every entry read as plain text) and the write (changed documents edited
//     and regenerated, the archive rewritten once), each against that baseline;
//   - peak memory after the runs over 1,000 entries and again after 5,000 (it must not grow
//     with the archive);
//   - the worst lateness of a 10 ms timer on the calling thread while a run works on another;
//   - a 99,999-row two-column CSV list read, against splitting its text alone.
//
//   bench_replace [ENTRIES]
//
// Archives of ENTRIES (default 5000) documents of 20 KB are written by `pelvano-dan corpus`;
// the 50 find texts are words of the corpus.

#include "bench_corpus.h"
#include "content/archive_reader.h"
#include "content/content_archive.h"
#include "maintenance/csv_reader.h"
#include "maintenance/replace_engine.h"
#include "maintenance/replace_run.h"
#include "rtf/rtf_document.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <thread>

using namespace pelvano;

namespace {

constexpr int kEntrySize = 20 * 1024;
constexpr int kTerms = 50;
constexpr int kSmallArchive = 1000;
constexpr int kListRows = 99999;
const QString kPassword = QStringLiteral("bench degistir 2026");

// The machine is shared, so the ratios are taken from the processor time the process used;
// the runs are single-threaded, so this is their own time.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class CpuTimer {
public:
    CpuTimer() : start_(cpuSeconds()) {}
    double seconds() const { return cpuSeconds() - start_; }

private:
    double start_;
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Distinct words of the first documents, in order of appearance, each replaced by its
// upper-case form.
maintenance::EditRequest termsOf(const QString& path, const content::ArchivePassword& password) {
    maintenance::EditRequest request;
    auto reader = content::ArchiveReader::open(path);
    QStringList seen;
    for (const QString& title : reader->titles()) {
        const QString text = rtf::plainText(*reader->extract(title, password));
        for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\W+")))) {
            if (word.size() < 5 || seen.contains(word))
                continue;
            seen.append(word);
            request.pairs.append({word, word.toUpper()});
            if (request.pairs.size() == kTerms)
                return request;
        }
    }
    return request;
}

// Every entry extracted and stored back, as it is, in one rewrite of a copy of the archive.
double baselineSeconds(const QString& path, const QString& copy,
                       const content::ArchivePassword& password) {
    QFile::copy(path, copy);
    const CpuTimer timer;
    content::ContentArchive archive(QString{});
    archive.openPath(copy);
    std::vector<std::pair<QString, QByteArray>> entries;
    for (const QString& title : archive.ListEntries())
        entries.emplace_back(title, *archive.ExtractEntry(title, password));
    archive.addEntries(entries, password);
    return timer.seconds();
}

struct Runs {
    double drySeconds = 0;
    double writeSeconds = 0;
    double worstLatenessMs = 0;
    qsizetype documents = 0;
    qint64 replacements = 0;
};

// The write runs on a thread of its own while this thread's event loop keeps a 10 ms timer.
Runs runBoth(const QString& path, const maintenance::EditRequest& request,
             const content::ArchivePassword& password) {
    Runs runs;
    CpuTimer dry;
    const auto plan = maintenance::planRun({{path, password}}, request);
    runs.drySeconds = dry.seconds();
    runs.documents = plan->documentsToChange();
    QEventLoop loop;
    QElapsedTimer timer;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    qint64 lastTick = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = timer.nsecsElapsed();
        runs.worstLatenessMs = std::max(runs.worstLatenessMs, double(now - lastTick) / 1e6 - 10.0);
        lastTick = now;
    });
    maintenance::RunOutcome outcome;
    timer.start();
    const CpuTimer write;
    tick.start();
    std::thread worker([&] {
        outcome = maintenance::writeRun(*plan, request);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    runs.writeSeconds = write.seconds();
    for (const qint64 count : outcome.perPair)
        runs.replacements += count;
    if (!outcome.written)
        std::fprintf(stderr, "write failed: %s\n", qPrintable(outcome.failure));
    return runs;
}

// Where an edited document's time goes, over the first documents of the archive.
void benchStages(const QString& path, const maintenance::EditRequest& request,
                 const content::ArchivePassword& password) {
    constexpr int kDocuments = 200;
    auto reader = content::ArchiveReader::open(path);
    double extract = 0, read = 0, replace = 0, write = 0;
    for (const QString& title : reader->titles().mid(0, kDocuments)) {
        CpuTimer timer;
        const QByteArray data = *reader->extract(title, password);
        extract += timer.seconds();
        timer = CpuTimer();
        QTextDocument document;
        document.setUndoRedoEnabled(false);
        rtf::readDocument(data, document);
        read += timer.seconds();
        timer = CpuTimer();
        maintenance::replaceInDocument(document, request.pairs);
        replace += timer.seconds();
        timer = CpuTimer();
        const QByteArray rtf = rtf::writeDocument(document);
        write += timer.seconds();
    }
    std::printf("per document (first %d): extract %.2f ms, read %.2f ms, replace %.2f ms, "
                "write RTF %.2f ms\n",
                kDocuments, extract * 1e3 / kDocuments, read * 1e3 / kDocuments,
                replace * 1e3 / kDocuments, write * 1e3 / kDocuments);
}

void benchList(const QString& folder) {
    QByteArray csv;
    for (int row = 1; row <= kListRows; ++row)
        csv += "terim" + QByteArray::number(row) + ";Yeni Terim " + QByteArray::number(row) + "\n";
    const CpuTimer splitTimer;
    const qsizetype lines = QString::fromUtf8(csv).split(u'\n').size();
    const double split = splitTimer.seconds();
    const CpuTimer readTimer;
    const auto table = maintenance::readCsv(csv, folder);
    const double read = readTimer.seconds();
    std::printf("list of %lld rows (%.1f MB): read %.3f s, text split alone %.3f s (%lld lines), "
                "ratio %.2f\n",
                table ? qlonglong(table->rows.size()) : -1LL, double(csv.size()) / 1e6, read, split,
                qlonglong(lines), read / split);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int entries = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5000;
    const content::ArchivePassword password(kPassword.toLatin1());
    QTemporaryDir folder;
    const QString small = folder.filePath(QStringLiteral("kucuk.dan"));
    const QString large = folder.filePath(QStringLiteral("buyuk.dan"));
    std::printf("writing archives of %d and %d entries of %d bytes...\n", kSmallArchive, entries,
                kEntrySize);
    if (!writeBenchCorpus(small, kSmallArchive, kEntrySize, kPassword) ||
        !writeBenchCorpus(large, entries, kEntrySize, kPassword)) {
        std::fprintf(stderr, "pelvano-dan corpus failed\n");
        return 1;
    }
    const maintenance::EditRequest request = termsOf(small, password);
    std::printf("%lld find texts\n", qlonglong(request.pairs.size()));

    const double startMb = peakMegabytes();
    runBoth(small, request, password);
    const double smallMb = peakMegabytes();
    const Runs runs = runBoth(large, request, password);
    const double largeMb = peakMegabytes();
    const double baseline =
        baselineSeconds(large, folder.filePath(QStringLiteral("buyuk-kopya.dan")), password);

    std::printf("%d entries: %lld documents changed, %lld replacements\n", entries,
                qlonglong(runs.documents), qlonglong(runs.replacements));
    std::printf("baseline (extract all, store back in one rewrite): %.2f s\n", baseline);
    std::printf("dry run: %.2f s, ratio %.2f\n", runs.drySeconds, runs.drySeconds / baseline);
    std::printf("write:   %.2f s, ratio %.2f\n", runs.writeSeconds, runs.writeSeconds / baseline);
    std::printf("peak RSS: %.1f MB before, %.1f MB after %d entries, %.1f MB after %d (growth "
                "%.1f MB)\n",
                startMb, smallMb, kSmallArchive, largeMb, entries, largeMb - smallMb);
    std::printf("(processor seconds; the machine may be shared)\n");
    std::printf("worst event-loop lateness during the write: %.1f ms\n", runs.worstLatenessMs);
    benchStages(small, request, password);
    benchList(QStringLiteral("liste.csv"));
    return 0;
}
