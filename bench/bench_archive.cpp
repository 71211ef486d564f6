// Opening and listing a large archive, the first time and again once its directory is kept,
// and extracting a whole corpus into memory with one reader and with several readers on
// threads of their own, beside Info-ZIP's unzip on the same archive in the same run.
//
//   bench_archive [--archive PATH]
//
// Without --archive the benchmark writes synthetic archives into a temporary folder. With it,
// the password comes from the environment variable PELVANO_PASSWORD, the opening is timed on a
// copy of the archive, and unzip's extraction is left out, since unzip would need the password
// on its command line.

#include "content/archive/archive_reader.h"
#include "support/synthetic_archive.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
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
using pelvano::content::ArchiveReader;

namespace {

constexpr int kListingEntries = 10000;
constexpr int kListingEntrySize = 600;
constexpr int kCorpusEntries = 5000;
constexpr int kCorpusEntrySize = 20 * 1024;
constexpr int kRounds = 3;
constexpr int kReaderCounts[] = {2, 4};
const QByteArray kBenchPassword = QByteArrayLiteral("bench parola 2024");

QDateTime hourAgo() {
    return QDateTime::currentDateTime().addSecs(-3600);
}

void setModifiedAt(const QString& path, const QDateTime& time) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) ||
        !file.setFileTime(time, QFileDevice::FileModificationTime))
        std::fprintf(stderr, "the modification time of %s could not be set\n", qPrintable(path));
}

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

// Bytes extracted by `readers` threads, each with a reader of its own, taking every
// readers-th entry.
qint64 extractAll(const QString& path, const ArchivePassword& password, int readers) {
    std::atomic<qint64> bytes{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int r = 0; r < readers; ++r) {
        workers.emplace_back([&, r] {
            auto reader = ArchiveReader::open(path);
            const QStringList titles = reader ? reader->titles() : QStringList();
            for (qsizetype i = r; i < titles.size(); i += readers) {
                if (const auto data = reader->extract(titles[i], password))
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

qsizetype openAndList(const QString& path) {
    const auto reader = ArchiveReader::open(path);
    return reader ? reader->titles().size() : 0;
}

bool runUnzip(const QStringList& arguments) {
    QProcess unzip;
    unzip.setStandardOutputFile(QProcess::nullDevice());
    unzip.start(QStringLiteral("unzip"), arguments);
    return unzip.waitForFinished(-1) && unzip.exitCode() == 0;
}

// The first opening reads the directory (and libzip reads it too); every round gives the file
// another modification time, an hour or more ago, which makes it a version not seen before
// and old enough for its directory to be kept. Opening it again finds the directory kept.
void benchOpening(const QString& path, const ArchivePassword& password) {
    const QDateTime start = hourAgo();
    int round = 0;
    qsizetype entries = 0;
    const Timing first = bestTiming(RUSAGE_SELF, [&] {
        setModifiedAt(path, start.addSecs(-++round));
        entries = openAndList(path);
    });
    const Timing again = bestTiming(RUSAGE_SELF, [&] { entries = openAndList(path); });
    const Timing againAndRead = bestTiming(RUSAGE_SELF, [&] {
        auto reader = ArchiveReader::open(path);
        if (!reader || !reader->extract(reader->titles().front(), password))
            std::fprintf(stderr, "the first entry could not be extracted\n");
    });
    std::printf("opening and listing %lld entries: first %.1f ms (%.1f ms processor, %.0f "
                "entries/s)\n",
                qlonglong(entries), first.wall * 1e3, first.processor * 1e3,
                double(entries) / first.wall);
    std::printf("  again, directory kept: %.3f ms (%.3f ms processor); %.0fx faster\n",
                again.wall * 1e3, again.processor * 1e3, first.wall / again.wall);
    std::printf("  again and extracting one entry: %.1f ms (%.2f of a first opening: a new reader "
                "has libzip read its own directory)\n",
                againAndRead.wall * 1e3, againAndRead.wall / first.wall);
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        return;
    const Timing unzip = bestTiming(RUSAGE_CHILDREN, [&] {
        runUnzip({QStringLiteral("-Z1"), path});
    });
    std::printf("  unzip -Z1: %.1f ms (%.1f ms processor); a first opening takes %.2f of its "
                "time\n",
                unzip.wall * 1e3, unzip.processor * 1e3, first.wall / unzip.wall);
}

void benchExtraction(const QString& path, const ArchivePassword& password, bool withUnzip) {
    qint64 bytes = 0;
    const Timing one = bestTiming(RUSAGE_SELF, [&] { bytes = extractAll(path, password, 1); });
    const double megabytes = double(bytes) / (1024.0 * 1024.0);
    std::printf("extracting %.1f MB into memory (MB/s by the clock; by processor time; %u "
                "processors):\n",
                megabytes, std::thread::hardware_concurrency());
    std::printf("  one reader:  %.2f s, %.1f MB/s; %.1f MB/s\n", one.wall, megabytes / one.wall,
                megabytes / one.processor);
    for (const int readers : kReaderCounts) {
        const Timing many =
            bestTiming(RUSAGE_SELF, [&] { bytes = extractAll(path, password, readers); });
        std::printf("  %d readers:   %.2f s, %.1f MB/s; %.1f MB/s (%.2fx one reader by the "
                    "clock)\n",
                    readers, many.wall, megabytes / many.wall, megabytes / many.processor,
                    one.wall / many.wall);
    }
    if (!withUnzip || QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        return;
    const QStringList arguments{QStringLiteral("-qq"), QStringLiteral("-p"), QStringLiteral("-P"),
                                QString::fromLatin1(kBenchPassword), path};
    const Timing unzip = bestTiming(RUSAGE_CHILDREN, [&] { runUnzip(arguments); });
    std::printf("  unzip -p:    %.2f s, %.1f MB/s; %.1f MB/s\n", unzip.wall, megabytes / unzip.wall,
                megabytes / unzip.processor);
    std::printf("  by the clock one reader is %.2fx unzip's speed\n", unzip.wall / one.wall);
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
        // The opening rounds change the file's time, so they run on a copy.
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("copy.dan"));
        if (!QFile::copy(path, copy)) {
            std::fprintf(stderr, "the archive could not be copied\n");
            return 1;
        }
        benchOpening(copy, password);
        benchExtraction(path, password, false);
        return 0;
    }
    QTemporaryDir folder;
    const ArchivePassword password(kBenchPassword);
    const QString listing = folder.filePath(QStringLiteral("listing.dan"));
    const QString corpus = folder.filePath(QStringLiteral("corpus.dan"));
    std::printf("writing %d-entry and %d x %d KB archives...\n", kListingEntries, kCorpusEntries,
                kCorpusEntrySize / 1024);
    if (!pelvano::testing::writeSyntheticArchive(listing, kListingEntries, kListingEntrySize,
                                                 password) ||
        !pelvano::testing::writeSyntheticArchive(corpus, kCorpusEntries, kCorpusEntrySize,
                                                 password)) {
        std::fprintf(stderr, "the benchmark archives could not be written\n");
        return 1;
    }
    // Installed archives are old; a file written just now would not have its directory kept.
    setModifiedAt(corpus, hourAgo());
    benchOpening(listing, password);
    benchExtraction(corpus, password, true);
    return 0;
}
