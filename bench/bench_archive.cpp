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
    const double ours = bestSeconds([&] {
        archive.openPath(path);
        entries = archive.ListEntries().size();
    });
    std::printf("listing %lld entries: %.1f ms (%.0f entries/s)\n", qlonglong(entries), ours * 1e3,
                double(entries) / ours);
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        return;
    const double unzip = bestSeconds([&] { runUnzip({QStringLiteral("-Z1"), path}); });
    std::printf("  unzip -Z1: %.1f ms; ours takes %.2f of its time\n", unzip * 1e3, ours / unzip);
}

void benchExtraction(const QString& path, const ArchivePassword& password, bool withUnzip) {
    qint64 bytes = 0;
    const double one = bestSeconds([&] { bytes = extractAll(path, password, 1); });
    const double two = bestSeconds([&] { bytes = extractAll(path, password, 2); });
    const double megabytes = double(bytes) / (1024.0 * 1024.0);
    std::printf("extracting %.1f MB into memory:\n", megabytes);
    std::printf("  one thread:  %.2f s, %.1f MB/s\n", one, megabytes / one);
    std::printf("  two threads: %.2f s, %.1f MB/s (%.2fx one thread)\n", two, megabytes / two,
                one / two);
    if (!withUnzip || QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        return;
    const QStringList arguments{QStringLiteral("-qq"), QStringLiteral("-p"), QStringLiteral("-P"),
                                QString::fromLatin1(kBenchPassword), path};
    const double unzip = bestSeconds([&] { runUnzip(arguments); });
    std::printf("  unzip -p:    %.2f s, %.1f MB/s; one thread is %.2fx, two are %.2fx unzip\n",
                unzip, megabytes / unzip, unzip / one, unzip / two);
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
