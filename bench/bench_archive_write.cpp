// Storing one document into a large archive and removing one (addEntry, deleteEntries: a new
// version is written beside the archive and renamed over it), beside a synced copy of the same
// archive file renamed into place, the least any such rewrite has to do, measured in the same
// run. Times are wall-clock and processor time of this process: on a shared, busy machine the
// second says more about the work itself.
//
//   bench_archive_write [--entries N] [--rounds N] [--entry-kb N]

#include "bench_files.h"
#include "content/archive/content_archive.h"
#include "support/rtf_fixtures.h"
#include "support/synthetic_archive.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using pelvano::content::ArchivePassword;
using pelvano::content::ContentArchive;

using pelvano::bench::syncedCopy;

namespace {

// Defaults for --entries, --entry-kb and --rounds; the one password both writes the archive and
// encrypts every added document.
constexpr int kDefaultEntries = 5000;
constexpr int kDefaultEntryKb = 4;
constexpr int kDefaultRounds = 15;
const QByteArray kBenchPassword = QByteArrayLiteral("bench parola 2024");

// Returns the integer after `name`, or `fallback` when the flag is missing or is the last
// argument; a non-numeric value gives 0, which main raises to 1 for rounds and entry size but
// passes on unchanged for entries.
int option(const QStringList& arguments, const QString& name, int fallback) {
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

struct Spread {
    double best = 0;
    double median = 0;
};

// Takes the samples by value, so sorting leaves the caller's vector alone; the median is the upper
// middle for even counts, so four samples give index 2. It needs at least one sample, which the
// clamped round count guarantees.
Spread spreadOf(std::vector<double> milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    return {milliseconds.front(), milliseconds[milliseconds.size() / 2]};
}

// User plus system CPU time of this process in milliseconds: 1 s and 500000 µs give 1500 ms.
double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int entries = option(arguments, QStringLiteral("--entries"), kDefaultEntries);
    // Clamped to 1 so that no sample vector handed to spreadOf is empty.
    const int rounds = std::max(1, option(arguments, QStringLiteral("--rounds"), kDefaultRounds));
    QTemporaryDir folder;
    const ArchivePassword password(kBenchPassword);
    const QString path = folder.filePath(QStringLiteral("bench.dan"));
    const int entryKb =
        std::max(1, option(arguments, QStringLiteral("--entry-kb"), kDefaultEntryKb));
    std::printf("writing a %d-entry archive of %d KB documents...\n", entries, entryKb);
    if (!pelvano::testing::writeSyntheticArchive(path, entries, entryKb * 1024, password)) {
        std::fprintf(stderr, "the benchmark archive could not be written\n");
        return 1;
    }
    // Made once, before any timing, so generating it is never counted in a round.
    const QByteArray document = pelvano::testing::syntheticDocument(entryKb * 1024, 7);
    ContentArchive archive(folder.path());
    if (!archive.openPath(path)) {
        std::fprintf(stderr, "the benchmark archive could not be opened\n");
        return 1;
    }
    std::vector<double> adds;
    std::vector<double> addsProcessor;
    std::vector<double> copies;
    std::vector<double> removals;
    std::vector<double> removalsProcessor;
    const QString copy = folder.filePath(QStringLiteral("copy.dan"));
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        const double processorBefore = processorMilliseconds();
        // round / 2 maps rounds 0 and 1 to title 0 and rounds 2 and 3 to title 1, so even rounds
        // add and odd rounds replace.
        timer.start();
        // Half the rounds add a new title, half replace the one added before.
        if (!archive.addEntry(QStringLiteral("Bench belgesi %1").arg(round / 2), document,
                              password)) {
            std::fprintf(stderr, "addEntry failed: %s\n", qPrintable(archive.errorString()));
            return 1;
        }
        adds.push_back(double(timer.nsecsElapsed()) / 1e6);
        addsProcessor.push_back(processorMilliseconds() - processorBefore);
        // The copy gets wall-clock time only, taken right after each addEntry, so it copies the
        // archive as it now stands.
        timer.restart();
        if (!syncedCopy(path, copy)) {
            std::fprintf(stderr, "the archive could not be copied\n");
            return 1;
        }
        copies.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // Removing the titles added, one at a time, then one of the archive's own.
    const int added = (rounds + 1) / 2;
    // Runs added + 1 times: with 15 rounds the titles 0 to 7 were added, added is (15 + 1) / 2 =
    // 8, and the ninth removal takes an original entry.
    for (int round = 0; round <= added; ++round) {
        // By the last round every bench title is gone, so front() names one of the archive's own
        // entries.
        const QString title = round < added ? QStringLiteral("Bench belgesi %1").arg(round)
                                            : archive.listEntries().front();
        QElapsedTimer timer;
        const double processorBefore = processorMilliseconds();
        timer.start();
        if (!archive.deleteEntries({title})) {
            std::fprintf(stderr, "deleteEntries failed: %s\n", qPrintable(archive.errorString()));
            return 1;
        }
        removals.push_back(double(timer.nsecsElapsed()) / 1e6);
        removalsProcessor.push_back(processorMilliseconds() - processorBefore);
    }
    const Spread add = spreadOf(adds);
    const Spread addProcessor = spreadOf(addsProcessor);
    const Spread plain = spreadOf(copies);
    const Spread removal = spreadOf(removals);
    const Spread removalProcessor = spreadOf(removalsProcessor);
    // Counted after the removals, not at the archive's largest.
    std::printf("archive of %lld entries, %.1f MB\n", qlonglong(archive.listEntries().size()),
                double(QFileInfo(path).size()) / (1024.0 * 1024.0));
    std::printf("addEntry:          best %.1f ms, median %.1f ms (%d rounds)\n", add.best,
                add.median, rounds);
    std::printf("  processor time:  best %.1f ms, median %.1f ms\n", addProcessor.best,
                addProcessor.median);
    std::printf("synced copy:       best %.1f ms, median %.1f ms\n", plain.best, plain.median);
    // Removals ran added + 1 times, not `rounds` times.
    std::printf("deleteEntries:     best %.1f ms, median %.1f ms (%d rounds)\n", removal.best,
                removal.median, added + 1);
    std::printf("  processor time:  best %.1f ms, median %.1f ms\n", removalProcessor.best,
                removalProcessor.median);
    // Both ratios divide medians, so the copy's median is the yardstick for each rewrite.
    std::printf("addEntry / copy:   %.2fx (median)\n", add.median / plain.median);
    std::printf("delete / copy:     %.2fx (median)\n", removal.median / plain.median);
    return 0;
}
