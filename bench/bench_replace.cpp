// Bulk replacement over synthetic category archives, beside the least a rewrite of the same
// archive costs (every entry extracted and stored back unchanged in one rewrite), in the same
// run:
//   - the dry run (every entry read as plain text) and the write (changed documents edited
//     and regenerated, the archive rewritten once), each against that baseline;
//   - peak memory after the runs over 1,000 entries and again after 5,000 (it must not grow
//     with the archive);
//   - where an edited document's time goes (extract, read, replace, write RTF);
//   - the worst lateness of a 10 ms timer on the calling thread while each step of a run
//     works on another, beside the same timer's lateness with no run;
//   - a 99,999-row two-column list imported from .csv and from .xlsx, against the least
//     parsing of the same file.
//
//   bench_replace [ENTRIES]
//
// Archives of ENTRIES (default 5000) documents of 20 KB are written by `pelvano-dan corpus`;
// the 50 find texts are words of the corpus.

#include "bench_corpus.h"
#include "content/archive/archive_reader.h"
#include "content/archive/content_archive.h"
#include "maintenance/core/replace_engine.h"
#include "maintenance/core/replace_run.h"
#include "maintenance/core/spreadsheet_import.h"
#include "maintenance/core/xlsx_package.h"
#include "rtf/rtf_document.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <thread>
#include <zip.h>

using namespace pelvano;

namespace {

constexpr int kEntrySize = 20 * 1024;
constexpr int kTerms = 50;
constexpr int kSmallArchive = 1000;
constexpr int kListRows = 99999;
const QString kPassword = QStringLiteral("bench degistir 2026");

// The machine is shared, so the ratios are taken from the processor time the process used, on
// all its threads; the wall time shows what the runs' spreading over the cores gains.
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

// The archive a run visits, every document of it.
maintenance::RunArchive runArchive(const QString& path, const content::ArchivePassword& password) {
    maintenance::RunArchive archive;
    archive.path = path;
    archive.password = password;
    return archive;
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
    for (const QString& title : archive.listEntries())
        entries.emplace_back(title, *archive.extractEntry(title, password));
    archive.addEntries(entries, password);
    return timer.seconds();
}

struct Runs {
    double drySeconds = 0;
    double writeSeconds = 0;
    double dryWallSeconds = 0;
    double writeWallSeconds = 0;
    double dryLatenessMs = 0;
    double writeLatenessMs = 0;
    qsizetype documents = 0;
    qint64 replacements = 0;
};

// The worst lateness of a 10 ms timer on this thread's event loop while `work` runs on a
// thread of its own, as a window runs a step. Work that only waits gives the machine's own
// lateness.
template <typename Work> double worstLatenessMs(Work work) {
    QEventLoop loop;
    QElapsedTimer clock;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    double worst = 0;
    qint64 lastTick = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, double(now - lastTick) / 1e6 - 10.0);
        lastTick = now;
    });
    clock.start();
    tick.start();
    std::thread worker([&] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    return worst;
}

Runs runBoth(const QString& path, const maintenance::EditRequest& request,
             const content::ArchivePassword& password) {
    Runs runs;
    std::optional<maintenance::RunPlan> plan;
    const CpuTimer dry;
    QElapsedTimer wall;
    wall.start();
    runs.dryLatenessMs = worstLatenessMs(
        [&] { plan = maintenance::planRun({runArchive(path, password)}, request); });
    runs.drySeconds = dry.seconds();
    runs.dryWallSeconds = double(wall.nsecsElapsed()) / 1e9;
    runs.documents = plan->documentsToChange();
    maintenance::RunOutcome outcome;
    const CpuTimer write;
    wall.restart();
    runs.writeLatenessMs =
        worstLatenessMs([&] { outcome = maintenance::writeRun(*plan, request); });
    runs.writeSeconds = write.seconds();
    runs.writeWallSeconds = double(wall.nsecsElapsed()) / 1e9;
    for (const qint64 count : outcome.perPair)
        runs.replacements += count;
    if (!outcome.written)
        std::fprintf(stderr, "write failed: %s\n", qPrintable(outcome.failure));
    return runs;
}

// The machine is shared, so one measurement of each can be off by half: the baseline and the
// write alternate on fresh copies of the same archive, and the best of each is kept.
std::pair<double, double> bestOfRounds(const QString& pristine, const QString& folder,
                                       const maintenance::EditRequest& request,
                                       const content::ArchivePassword& password) {
    constexpr int kRounds = 3;
    double baseline = 1e9;
    double write = 1e9;
    const QString copy = folder + QStringLiteral("/tur.dan");
    for (int round = 0; round < kRounds; ++round) {
        QFile::remove(copy);
        baseline = std::min(baseline, baselineSeconds(pristine, copy, password));
        QFile::remove(copy);
        QFile::copy(pristine, copy);
        const auto plan = maintenance::planRun({runArchive(copy, password)}, request);
        const CpuTimer timer;
        maintenance::writeRun(*plan, request);
        write = std::min(write, timer.seconds());
    }
    return {baseline, write};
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

// The list's rows: a find text and its replacement.
QByteArray listCell(int row, int column) {
    return column == 0 ? "terim" + QByteArray::number(row)
                       : "Yeni Terim " + QByteArray::number(row);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray listCsv() {
    QByteArray csv;
    for (int row = 1; row <= kListRows; ++row)
        csv += listCell(row, 0) + ';' + listCell(row, 1) + '\n';
    return csv;
}

// A workbook as spreadsheet programs write one: every text a shared string.
bool writeListXlsx(const QString& path) {
    QByteArray sheet = R"(<?xml version="1.0" encoding="UTF-8"?><worksheet )"
                       R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                       R"(<dimension ref="A1:B99999"/><sheetData>)";
    QByteArray strings = R"(<?xml version="1.0" encoding="UTF-8"?><sst )"
                         R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    for (int row = 1; row <= kListRows; ++row) {
        const QByteArray number = QByteArray::number(row);
        sheet += "<row r=\"" + number + "\">";
        for (int column = 0; column < 2; ++column) {
            sheet += "<c r=\"" + QByteArray(1, char('A' + column)) + number + "\" t=\"s\"><v>" +
                     QByteArray::number(2 * (row - 1) + column) + "</v></c>";
            strings += "<si><t>" + listCell(row, column) + "</t></si>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    strings += "</sst>";
    const std::pair<const char*, QByteArray> parts[] = {
        {"[Content_Types].xml",
         R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
        {"_rels/.rels",
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
         R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
         R"(<sheets><sheet name="Liste" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
         R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml", sheet},
        {"xl/sharedStrings.xml", strings},
    };
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    for (const auto& [name, data] : parts) {
        zip_source_t* source =
            zip_source_buffer(zip, data.constData(), zip_uint64_t(data.size()), 0);
        if (!source || zip_file_add(zip, name, source, 0) < 0) {
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}

// The least reading a .csv list takes: the file read and decoded, split into lines and cells.
qsizetype parseCsvAlone(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qsizetype cells = 0;
    for (const QStringView line : QStringView(QString::fromUtf8(file.readAll())).split(u'\n'))
        cells += line.split(u';').size();
    return cells;
}

// The least reading a .xlsx list takes: the file read, its sheet and shared strings unpacked
// and every XML token of them read.
qsizetype parseXlsxAlone(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QString reason;
    const auto package = maintenance::XlsxPackage::open(file.readAll(), &reason);
    if (!package)
        return -1;
    qsizetype tokens = 0;
    for (const QString& part :
         {QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("xl/worksheets/sheet1.xml")}) {
        // Inflated as it is read, as the list reader reads it, with no cap of its own.
        const auto stream = package->stream(part, std::numeric_limits<qint64>::max() - 1);
        if (!stream)
            return -1;
        QXmlStreamReader xml(stream.get());
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
    }
    return tokens;
}

// A list of 99,999 rows imported into a table, against the least parsing the file needs.
void benchList(const QString& folder) {
    const QString csv = folder + QStringLiteral("/liste.csv");
    const QString xlsx = folder + QStringLiteral("/liste.xlsx");
    if (!writeFile(csv, listCsv()) || !writeListXlsx(xlsx)) {
        std::fprintf(stderr, "the lists cannot be written\n");
        return;
    }
    for (const auto& [path, parseAlone] :
         {std::pair{csv, &parseCsvAlone}, std::pair{xlsx, &parseXlsxAlone}}) {
        const CpuTimer parseTimer;
        const qsizetype parsed = parseAlone(path);
        const double parse = parseTimer.seconds();
        const CpuTimer importTimer;
        QString error;
        const auto table = maintenance::readSpreadsheet(path, &error);
        const double import = importTimer.seconds();
        if (!table)
            std::fprintf(stderr, "%s\n", qPrintable(error));
        std::printf(
            "%s, %lld rows (%.1f MB): imported %.3f s, parsed alone %.3f s (%lld items), "
            "ratio %.2f\n",
            qPrintable(QFileInfo(path).fileName()), table ? qlonglong(table->rows.size()) : -1LL,
            double(QFileInfo(path).size()) / 1e6, import, parse, qlonglong(parsed), import / parse);
    }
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

    const QString pristine = folder.filePath(QStringLiteral("kucuk-ilk.dan"));
    QFile::copy(small, pristine);
    benchStages(small, request, password);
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
    std::printf("dry run: %.2f s, ratio %.2f (wall %.2f s)\n", runs.drySeconds,
                runs.drySeconds / baseline, runs.dryWallSeconds);
    std::printf("write:   %.2f s, ratio %.2f (wall %.2f s)\n", runs.writeSeconds,
                runs.writeSeconds / baseline, runs.writeWallSeconds);
    std::printf("peak RSS: %.1f MB before, %.1f MB after %d entries, %.1f MB after %d (growth "
                "%.1f MB)\n",
                startMb, smallMb, kSmallArchive, largeMb, entries, largeMb - smallMb);
    std::printf("(processor seconds; the machine may be shared)\n");
    const double idleMs =
        worstLatenessMs([] { std::this_thread::sleep_for(std::chrono::seconds(3)); });
    std::printf("worst event-loop lateness: dry run %.1f ms, write %.1f ms; with no run, over "
                "3 s: %.1f ms\n",
                runs.dryLatenessMs, runs.writeLatenessMs, idleMs);
    // The dry run again with its thread in the lowest scheduling class, to tell how much of
    // the lateness is the run competing with the event loop for a processor.
    const double idleClassMs = worstLatenessMs([&] {
        const sched_param none{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
        maintenance::planRun({runArchive(large, password)}, request);
    });
    std::printf("worst event-loop lateness, dry run on a thread of the idle scheduling class: "
                "%.1f ms\n",
                idleClassMs);
    const auto [bestBaseline, bestWrite] = bestOfRounds(pristine, folder.path(), request, password);
    std::printf("%d entries, best of 3 alternating rounds: baseline %.2f s, write %.2f s, ratio "
                "%.2f\n",
                kSmallArchive, bestBaseline, bestWrite, bestWrite / bestBaseline);
    benchList(folder.path());
    return 0;
}
