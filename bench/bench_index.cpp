// The whole-library full-text index on a library of synthetic category archives, against a
// scan of the same archives in the same run: build time, size against the plain text, query
// latency, re-indexing changed archives, and peak memory while building.
//
//   bench_index [DOCUMENTS] [ARCHIVES]
//
// DOCUMENTS (default 12000) of about 16 KB of RTF are spread over ARCHIVES (default 12)
// category archives of the catalogue, written by `pelvano-dan corpus` under throwaway passwords.

#include "bench_corpus.h"

#include "content/archive/archive_reader.h"
#include "content/archive/content_archive.h"
#include "content/catalogue/title_order.h"
#include "search/index/document_text.h"
#include "search/index/library_indexer.h"
#include "search/index/library_search.h"
#include "search/index/sqlite_handle.h"
#include "search/scan/scan_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <vector>

using namespace pelvano;
using search::index::IndexedArchive;

namespace {

constexpr int kEntrySize = 16 * 1024;
constexpr int kQueryRuns = 20;
// How many archives are rewritten and later edited, taken from the front of the library's list.
constexpr int kChangedArchives = 3;
// Passed as the context setting of every library search request.
constexpr int kContextLines = 50;
const QString kAbsentTerm = QStringLiteral("qxzç");

// Install settings written into the library folder and loaded back as library.settings;
// passwordText picks its three passwords from here by role.
const content::InstallSettings::Values kValues{QStringLiteral("bench başla"),
                                               QStringLiteral("bench vergi"),
                                               QStringLiteral("bench bölüm"),
                                               QStringLiteral("http://127.0.0.1:9/"),
                                               QStringLiteral("B"),
                                               QStringLiteral("B"),
                                               QStringLiteral("B"),
                                               QStringLiteral("B"),
                                               QStringLiteral("B")};

double seconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

// ru_maxrss is the process's peak resident size, in kilobytes on Linux; as a peak it never falls,
// so the value after building is the high point of the whole run up to then.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Picks the kValues field for the role; writeArchive hands it to the tool as the archive password.
QString passwordText(content::PasswordRole role) {
    return role == content::PasswordRole::TaxArchive  ? kValues.taxArchivePassword
           : role == content::PasswordRole::StartPage ? kValues.startPagePassword
                                                      : kValues.sectionArchivePassword;
}

// The library folder, its loaded settings and the section archives being benchmarked, in the order
// indexedArchives lists them.
struct Library {
    QString folder;
    content::InstallSettings settings;
    std::vector<IndexedArchive> archives;
};

// Scans every archive of the list for a term absent from the corpus, so each document is
// read to its end, as a category search of each would.
double scanSeconds(const Library& library, const std::vector<IndexedArchive>& archives,
                   int limit = -1) {
    QElapsedTimer timer;
    timer.start();
    for (const IndexedArchive& archive : archives) {
        auto reader = content::ArchiveReader::openInFolder(library.folder, archive.name);
        search::ScanRequest request;
        // Titles are put in category order, as a category search reads them, before any limit is
        // applied, so the limit keeps the first titles of that order.
        request.titles = content::orderCategoryTitles(reader->titles(), archive.order).titles;
        if (limit > 0)
            request.titles = request.titles.mid(0, limit);
        request.terms = search::splitSearchTerms(kAbsentTerm);
        request.folder = library.folder;
        request.archive = archive.name;
        request.password = library.settings.password(archive.role);
        search::runScan(request, nullptr, {});
    }
    return seconds(timer);
}

// Sums the sizes of each archive's extracted texts, counting an entry whose text could not be
// extracted as 0; the index size is reported as a percentage of this total.
qint64 plainTextBytes(const Library& library) {
    qint64 bytes = 0;
    for (const IndexedArchive& archive : library.archives) {
        auto reader = content::ArchiveReader::openInFolder(library.folder, archive.name);
        for (const auto& text :
             search::index::extractTexts(library.folder, archive.name,
                                         library.settings.password(archive.role), reader->titles()))
            bytes += text ? text->size() : 0;
    }
    return bytes;
}

// The bytes the index takes besides the stored texts (FTS5's tables, the vocabulary, the
// entries' rows) and those of the stored texts, after moving the write-ahead log into the
// file.
std::pair<qint64, qint64> splitBytes(const QString& path) {
    QString error;
    auto db = search::index::Connection::open(path, false, &error);
    if (!db)
        return {0, 0};
    // A TRUNCATE checkpoint also empties the -wal file, so indexBytes, called afterwards, counts
    // the main file alone.
    db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    // Groups pages by whether their table is named 'texts': the key is 1 for that table and 0 for
    // every other, including FTS5's tables and the indexes.
    search::index::Statement sizes(db->handle(),
                                   "SELECT name = 'texts', sum(pgsize) FROM dbstat GROUP BY 1");
    std::pair<qint64, qint64> split;
    while (sizes.step() == SQLITE_ROW)
        (sizes.integer(0) ? split.second : split.first) += sizes.integer(1);
    return split;
}

// Main file plus write-ahead log; a missing -wal file has size 0.
qint64 indexBytes(const QString& path) {
    qint64 bytes = 0;
    for (const char* suffix : {"", "-wal"})
        bytes += QFileInfo(path + QLatin1String(suffix)).size();
    return bytes;
}

struct Latency {
    double p50 = 0;
    double p95 = 0;
    int found = 0;
};

Latency measureQueries(const search::index::LibrarySearch& base, const QStringList& texts,
                       search::MatchMode mode) {
    std::vector<double> times;
    Latency latency;
    for (int run = 0; run < kQueryRuns; ++run) {
        // Each run starts from a copy of base, so only the terms and the mode differ between runs.
        search::index::LibrarySearch request = base;
        // Cycles through the texts; queryTexts returns kQueryRuns of them, so each one is used
        // once.
        request.terms = search::splitSearchTerms(texts.at(run % texts.size()));
        request.mode = mode;
        QElapsedTimer timer;
        timer.start();
        const auto result = search::index::searchLibrary(request, nullptr);
        times.push_back(seconds(timer) * 1000);
        // found is the largest result count of any run, not a sum.
        latency.found = std::max(latency.found, result.count());
    }
    std::sort(times.begin(), times.end());
    // With 20 runs the p50 is times[10], the upper middle.
    latency.p50 = times[times.size() / 2];
    // 20 * 95 / 100 = 19, the last index, so with 20 runs the p95 is the slowest query.
    latency.p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    return latency;
}

enum class TermKind { Rare, Common, InsideWords, Phrase };

// Search texts of `terms` terms of one kind: document numbers ("0417", in one document per
// archive), words found in nearly every document, pieces inside such words, or two words as
// they stand side by side in the documents (which the index checks in the stored text).
QStringList queryTexts(int terms, TermKind kind, std::mt19937& random) {
    static const QStringList kCommon{QStringLiteral("vergi"),  QStringLiteral("kanun"),
                                     QStringLiteral("madde"),  QStringLiteral("olarak"),
                                     QStringLiteral("ilgili"), QStringLiteral("beyan")};
    static const QStringList kInside{QStringLiteral("ergi"), QStringLiteral("anu"),
                                     QStringLiteral("add"),  QStringLiteral("lara"),
                                     QStringLiteral("lgil"), QStringLiteral("eya")};
    static const QStringList kPhrases{
        QStringLiteral("gecikme zammı"),  QStringLiteral("serbest meslek"),
        QStringLiteral("katma değer"),    QStringLiteral("sermaye şirket"),
        QStringLiteral("kıdem tazminat"), QStringLiteral("tarh dönem")};
    QStringList texts;
    for (int n = 0; n < kQueryRuns; ++n) {
        QStringList chosen;
        for (int k = 0; k < terms; ++k) {
            const auto pick = [&](const QStringList& pool) {
                // Picks by modulo of the shared generator, so each call advances the sequence that
                // later texts also draw from.
                return pool.at(int(random() % quint32(pool.size())));
            };
            switch (kind) {
            case TermKind::Rare:
                // A number from 1 to 900 padded to four digits, e.g. 17 becomes "0017".
                chosen.append(QString::number(1 + random() % 900).rightJustified(4, u'0'));
                break;
            case TermKind::Common:
                chosen.append(pick(kCommon));
                break;
            case TermKind::InsideWords:
                chosen.append(pick(kInside));
                break;
            case TermKind::Phrase:
                chosen.append(pick(kPhrases));
                break;
            }
        }
        // Terms are joined with '+', the separator the other search texts in these benchmarks use.
        texts.append(chosen.join(u'+'));
    }
    return texts;
}

const char* kindName(TermKind kind) {
    switch (kind) {
    case TermKind::Rare:
        return "rare";
    case TermKind::Common:
        return "common";
    case TermKind::InsideWords:
        return "inside";
    case TermKind::Phrase:
        return "phrase";
    }
    return "";
}

// Writes one archive with the built tool under the role's password; another seed gives other
// documents, which the re-index step relies on.
bool writeArchive(const Library& library, const IndexedArchive& archive, int entries, int seed) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PELVANO_PASSWORD"), passwordText(archive.role));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(PELVANO_DAN),
               {QStringLiteral("corpus"), QDir(library.folder).filePath(archive.name),
                QStringLiteral("--entries"), QString::number(entries), QStringLiteral("--size"),
                QString::number(kEntrySize), QStringLiteral("--seed"), QString::number(seed)});
    return tool.waitForFinished(-1) && tool.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // At least one document; the documents are split with integer division, so 12001 documents
    // over 12 archives still write 1000 to each.
    const int documents = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 12000;
    // Never below kChangedArchives, so the later slice of that many archives stays within the
    // count asked for.
    const int archiveCount =
        argc > 2 ? std::max(kChangedArchives, QString::fromLocal8Bit(argv[2]).toInt()) : 12;
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("library"));
    QDir().mkpath(folder);
    content::InstallSettings::write(folder, kValues);
    // Loaded back from the file just written, the same settings that indexing and searching get.
    Library library{folder, *content::InstallSettings::load(folder), {}};
    // Keeps only section archives, the first archiveCount of them in indexedArchives' order.
    for (const IndexedArchive& archive : search::index::indexedArchives()) {
        if (archive.section && int(library.archives.size()) < archiveCount)
            library.archives.push_back(archive);
    }
    std::printf("writing %d documents of %d bytes in %d archives...\n", documents, kEntrySize,
                archiveCount);
    // Seeds go 1, 2, 3 and so on in archive order; the rewrite later continues from where this
    // leaves off, plus 1000.
    int seed = 1;
    for (const IndexedArchive& archive : library.archives) {
        if (!writeArchive(library, archive, documents / archiveCount, seed++)) {
            std::fprintf(stderr, "pelvano-dan corpus failed\n");
            return 1;
        }
    }

    // The index lives in a cache folder beside the library, not inside it.
    const search::index::IndexFile file{work.filePath(QStringLiteral("cache")), folder};
    // Read before indexing so that the build's peak can be set against the peak up to then.
    const long memoryBefore = peakKilobytes();
    QElapsedTimer timer;
    timer.start();
    // The first run indexes every archive from scratch; the later runs against the same index file
    // report how many archives changed and how many documents they read.
    const auto built = search::index::runIndexing({file, library.settings, false}, nullptr, {});
    const double build = seconds(timer);
    const long memoryPeak = peakKilobytes();
    if (!built.failure.isEmpty()) {
        std::fprintf(stderr, "indexing failed: %s\n", qPrintable(built.failure));
        return 1;
    }
    // The full scan runs after the build, on the same files, so both read the same archives.
    const double scan = scanSeconds(library, library.archives);
    const qint64 text = plainTextBytes(library);
    std::printf("%d documents, %.1f MB of plain text (UTF-8)\n", built.entriesRead,
                double(text) / 1e6);
    std::printf("one full scan:   %8.2f s\n", scan);
    std::printf("index build:     %8.2f s  (%.2f x the scan)\n", build, build / scan);
    // words is everything but the stored texts.
    const auto [words, texts] = splitBytes(file.path());
    const qint64 size = indexBytes(file.path());
    std::printf("index size:      %8.1f MB (%.0f%% of the plain text): index %.1f MB (%.0f%%), "
                "stored texts %.1f MB (%.0f%%)\n",
                double(size) / 1e6, 100.0 * double(size) / double(text), double(words) / 1e6,
                100.0 * double(words) / double(text), double(texts) / 1e6,
                100.0 * double(texts) / double(text));
    std::printf("peak memory:     %8.1f MB while building (%.1f MB before)\n",
                double(memoryPeak) / 1024, double(memoryBefore) / 1024);

    // The first archive's first 1000 titles in category order, in milliseconds; each query's p95
    // is set against this figure.
    const double categoryScan = scanSeconds(library, {library.archives.front()}, 1000) * 1000;
    // Prints the count actually scanned: fewer than 1000 when an archive holds fewer documents.
    std::printf("one category scan of %d documents: %.0f ms\n",
                std::min(1000, documents / archiveCount), categoryScan);
    search::index::LibrarySearch base{file,         library.settings, {}, search::MatchMode::All,
                                      std::nullopt, kContextLines};
    // Fixed seed, so the same query texts come out on every run of the benchmark.
    std::mt19937 random(2026);
    for (const TermKind kind :
         {TermKind::Rare, TermKind::Common, TermKind::InsideWords, TermKind::Phrase}) {
        // 4 kinds × 3 term counts × 2 modes give 24 lines; queryTexts is called per mode, so AND
        // and OR get different texts from the same generator.
        for (const int terms : {1, 3, 5}) {
            for (const auto mode : {search::MatchMode::All, search::MatchMode::Any}) {
                const Latency latency = measureQueries(base, queryTexts(terms, kind, random), mode);
                std::printf("query %-6s %d term%s %-3s: p50 %7.1f ms  p95 %7.1f ms  (%.3f of a "
                            "category scan; up to %d found)\n",
                            kindName(kind), terms, terms > 1 ? "s" : " ",
                            mode == search::MatchMode::All ? "AND" : "OR", latency.p50, latency.p95,
                            latency.p95 / categoryScan, latency.found);
            }
        }
    }

    // Three archives rewritten with other documents: every entry is new.
    const std::vector<IndexedArchive> changed(library.archives.begin(),
                                              library.archives.begin() + kChangedArchives);
    // Seeds continue from the first pass: with 12 archives seed is 13 by now, so these three get
    // 1013, 1014 and 1015.
    for (const IndexedArchive& archive : changed)
        writeArchive(library, archive, documents / archiveCount, 1000 + seed++);
    // start() resets the timer, so the earlier build time does not carry over.
    timer.start();
    const auto refreshed = search::index::runIndexing({file, library.settings, false}, nullptr, {});
    const double reindex = seconds(timer);
    // Scanning only the rewritten archives gives the figure the re-index time is divided by.
    const double rescan = scanSeconds(library, changed);
    std::printf("re-index %d rewritten archives: %.2f s for %d documents (%d archives); scanning "
                "them %.2f s (%.2f x)\n",
                kChangedArchives, reindex, refreshed.entriesRead, refreshed.archivesChanged, rescan,
                reindex / rescan);

    // One document added to each of three archives: only those documents are read.
    for (const IndexedArchive& archive : changed) {
        content::ContentArchive edited(folder);
        edited.openPath(QDir(folder).filePath(archive.name));
        // Each of the three archives gets the same title and a short plain-text body, encrypted
        // with that archive's role password.
        edited.addEntries({{QStringLiteral("Eklenen belge"), QByteArray("Eklenen belge metni")}},
                          library.settings.password(archive.role));
    }
    timer.start();
    // Third run: its entriesRead shows how many documents were read after the single additions.
    const auto added = search::index::runIndexing({file, library.settings, false}, nullptr, {});
    std::printf("re-index after one document added to each of %d archives: %.3f s (%d documents "
                "read)\n",
                kChangedArchives, seconds(timer), added.entriesRead);
    return 0;
}
