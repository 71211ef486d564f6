// Listing a large archive and extracting a whole corpus into memory, with one and two
// threads, beside Info-ZIP's unzip on the same archive in the same run.
//
//   bench_archive [--archive PATH]
//
// Without --archive the benchmark writes its own archives into a temporary folder. With it,
// the password comes from the environment variable PELVANO_PASSWORD; unzip's extraction is
// then left out, since unzip would need the password on its command line.

#include "bench_archive_corpus.h"

#include "content/content_archive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <thread>
#include <vector>

using pelvano::content::ArchivePassword;
using pelvano::content::ContentArchive;

namespace {

constexpr int kListingEntries = 10000;
constexpr int kCorpusEntries = 5000;
constexpr int kCorpusEntrySize = 20 * 1024;
constexpr int kRounds = 3;
const QByteArray kBenchPassword = QByteArrayLiteral("bench parola 2024");

// Processor seconds of this process (who = RUSAGE_SELF) or of its finished children.
double processorSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The best of a few rounds, in wall-clock seconds and in processor seconds: on a shared,
// busy machine the second says more about the work itself.
struct Timing {
    double wall = 1e300;
    double processor = 1e300;
};

template <typename Run> Timing bestTiming(int who, Run run) {
    Timing best;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        const double processorBefore = processorSeconds(who);
        timer.start();
        run();
        best.wall = std::min(best.wall, double(timer.nsecsElapsed()) / 1e9);
        best.processor = std::min(best.processor, processorSeconds(who) - processorBefore);
    }
    return best;
}

// Bytes extracted by `threads` threads, each with an archive object of its own, taking
// every threads-th entry.
qint64 extractAll(const QString& path, const ArchivePassword& password, int threads) {
    std::atomic<qint64> bytes{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            ContentArchive archive(QString{});
            archive.openPath(path);
            const QStringList names = archive.ListEntries();
            for (qsizetype i = t; i < names.size(); i += threads) {
                if (const auto data = archive.ExtractEntry(names[i], password))
                    bytes += data->size();
                else
                    ++failures;
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    if (failures > 0)
        std::fprintf(stderr, "%d entries could not be extracted\n", failures.load());
    return bytes;
}

bool runUnzip(const QStringList& arguments) {
    QProcess unzip;
    unzip.setStandardOutputFile(QProcess::nullDevice());
    unzip.start(QStringLiteral("unzip"), arguments);
    return unzip.waitForFinished(-1) && unzip.exitCode() == 0;
}

void benchListing(const QString& path) {
    ContentArchive archive(QString{});
    qsizetype entries = 0;
    const Timing ours = bestTiming(RUSAGE_SELF, [&] {
        archive.openPath(path);
        entries = archive.ListEntries().size();
    });
    std::printf("listing %lld entries: %.1f ms (%.1f ms processor, %.0f entries/s)\n",
                qlonglong(entries), ours.wall * 1e3, ours.processor * 1e3,
                double(entries) / ours.wall);
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        return;
    const Timing unzip = bestTiming(RUSAGE_CHILDREN, [&] {
        runUnzip({QStringLiteral("-Z1"), path});
    });
    std::printf("  unzip -Z1: %.1f ms (%.1f ms processor); ours takes %.2f of its time\n",
                unzip.wall * 1e3, unzip.processor * 1e3, ours.wall / unzip.wall);
}

void benchExtraction(const QString& path, const ArchivePassword& password, bool withUnzip) {
    qint64 bytes = 0;
    const Timing one = bestTiming(RUSAGE_SELF, [&] { bytes = extractAll(path, password, 1); });
    const Timing two = bestTiming(RUSAGE_SELF, [&] { bytes = extractAll(path, password, 2); });
    const double megabytes = double(bytes) / (1024.0 * 1024.0);
    std::printf("extracting %.1f MB into memory (MB/s by the clock; by processor time):\n",
                megabytes);
    std::printf("  one thread:  %.2f s, %.1f MB/s; %.1f MB/s\n", one.wall, megabytes / one.wall,
                megabytes / one.processor);
    std::printf("  two threads: %.2f s, %.1f MB/s; %.1f MB/s (%.2fx one thread by the clock)\n",
                two.wall, megabytes / two.wall, megabytes / two.processor, one.wall / two.wall);
    if (!withUnzip || QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        return;
    const QStringList arguments{QStringLiteral("-qq"), QStringLiteral("-p"), QStringLiteral("-P"),
                                QString::fromLatin1(kBenchPassword), path};
    const Timing unzip = bestTiming(RUSAGE_CHILDREN, [&] { runUnzip(arguments); });
    std::printf("  unzip -p:    %.2f s, %.1f MB/s; %.1f MB/s\n", unzip.wall, megabytes / unzip.wall,
                megabytes / unzip.processor);
    std::printf("  by the clock one thread is %.2fx and two are %.2fx unzip's speed\n",
                unzip.wall / one.wall, unzip.wall / two.wall);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype archiveAt = arguments.indexOf(QStringLiteral("--archive"));
    if (archiveAt >= 0) {
        if (archiveAt + 1 >= arguments.size() || qEnvironmentVariableIsEmpty("PELVANO_PASSWORD")) {
            std::fprintf(stderr, "usage: PELVANO_PASSWORD=... bench_archive [--archive PATH]\n");
            return 2;
        }
        const QString path = arguments.at(archiveAt + 1);
        const ArchivePassword password(qgetenv("PELVANO_PASSWORD"));
        benchListing(path);
        benchExtraction(path, password, false);
        return 0;
    }
    QTemporaryDir folder;
    const ArchivePassword password(kBenchPassword);
    const QString listing = folder.filePath(QStringLiteral("listing.dan"));
    const QString corpus = folder.filePath(QStringLiteral("corpus.dan"));
    std::printf("writing %d-entry and %d x %d KB archives...\n", kListingEntries, kCorpusEntries,
                kCorpusEntrySize / 1024);
    if (!pelvano::bench::writeCorpus(listing, kListingEntries, 600, password) ||
        !pelvano::bench::writeCorpus(corpus, kCorpusEntries, kCorpusEntrySize, password)) {
        std::fprintf(stderr, "the benchmark archives could not be written\n");
        return 1;
    }
    benchListing(listing);
    benchExtraction(corpus, password, true);
    return 0;
}
