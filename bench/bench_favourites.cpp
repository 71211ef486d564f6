// Adding a favourite to a favourites archive of 5,000 documents, beside a synced copy of the
// same archive file made in the same run: the archive rewrite should cost at most a few
// copies of the file.
//
//   bench_favourites

#include "collections/stores/favourites_archive.h"
#include "content/archive/content_archive.h"
#include "support/rtf_fixtures.h"
#include "support/synthetic_archive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "bench_files.h"
#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using pelvano::collections::FavouritesArchive;
using pelvano::content::ArchivePassword;
using pelvano::content::ContentArchive;

using pelvano::bench::syncedCopy;

namespace {

constexpr int kEntries = 5000;
constexpr int kEntrySize = 4 * 1024;
constexpr int kRounds = 5;
// Name of the favourites archive in the temporary folder, used both to write it and to point
// FavouritesArchive at it.
const QString kFavourites = QStringLiteral("populer.dan");

// Calls `run` with each round number and keeps the fastest wall-clock time; the first failed round
// stops the loop and returns -1, which makes main exit with 1.
template <typename Run> double bestSeconds(Run run) {
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!run(round)) {
            std::fprintf(stderr, "a round failed\n");
            return -1;
        }
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    const ArchivePassword password(QByteArrayLiteral("bench parola 2024"));
    const QString path = dir.filePath(kFavourites);
    if (!pelvano::testing::writeSyntheticArchive(path, kEntries, kEntrySize, password)) {
        std::fprintf(stderr, "the archive could not be written\n");
        return 1;
    }
    // Generated once, so every round stores the same bytes.
    const QByteArray document = pelvano::testing::syntheticDocument(kEntrySize, 7);

    ContentArchive archive(dir.path());
    FavouritesArchive favourites(archive, kFavourites, password);
    // Each round adds a new title, so the archive grows by kRounds entries, which the printed
    // entry count adds in.
    const double add = bestSeconds([&](int round) {
        return favourites.add(QStringLiteral("POPÜLER - %1").arg(round), document);
    });
    // Timed after the adds, so it copies the archive at its final size, the same file the size
    // line reports.
    const double copy = bestSeconds(
        [&](int) { return syncedCopy(path, dir.filePath(QStringLiteral("copy.dan"))); });
    std::printf("favourites archive: %d entries, %.1f MB\n", kEntries + kRounds,
                double(QFile(path).size()) / 1e6);
    std::printf("add one favourite:   %8.1f ms\n", add * 1e3);
    std::printf("synced raw copy:     %8.1f ms\n", copy * 1e3);
    // The 3 is only printed as the target; the exit status reflects failed rounds, not this ratio.
    std::printf("ratio add / copy:    %8.2f (at most 3)\n", add / copy);
    return add < 0 || copy < 0 ? 1 : 0;
}
