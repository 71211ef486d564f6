// The online update against curl on the same URLs of the same local test server, rounds
// alternated, median of three:
//   - fetching every archive of the update list (the update verifies each one as well);
//   - the size check of every archive when nothing has changed (HEAD only);
//   - the worst lateness of a 10 ms timer on the calling thread while the update downloads.
//
//   bench_update [ENTRIES]
//
// Each archive is one of three `pelvano-dan corpus` archives (ENTRIES entries, default 40, of
// 40 KB, about 1 MB compressed), one for each password, copied under every list name.

#include "content/catalogue/catalogue.h"
#include "content/install/install_settings.h"
#include "content/install/update_file_role.h"
#include "update/core/update_job.h"
#include "update/core/update_request.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>

using namespace pelvano;

namespace {

// Three rounds give the median a single middle value: after sorting, `median` takes index 3 / 2 =
// 1.
constexpr int kRounds = 3;
// Size in bytes of each corpus entry, passed to the archive tool as `--size` and printed in the
// summary line.
constexpr int kEntrySize = 40 * 1024;
// Interval of the timer whose lateness `timeUpdate` measures; each tick subtracts it from the time
// since the previous tick.
constexpr std::chrono::milliseconds kTick{10};

// Three temporary folders that QTemporaryDir removes when the Library goes out of scope. `program`
// is the library the update writes into, `served` is the server's root, and `curlTarget` receives
// curl's downloads.
struct Library {
    QTemporaryDir program;
    QTemporaryDir served;
    QTemporaryDir curlTarget;
};

// Settings for the benchmark library: three fixed passwords, every text line set to "bench", and
// an update base address on the loopback interface at the port the local server reported.
content::InstallSettings::Values benchValues(int port) {
    content::InstallSettings::Values values;
    values.startPagePassword = QStringLiteral("bench baslangic 1");
    values.taxArchivePassword = QStringLiteral("bench vergi 2");
    values.sectionArchivePassword = QStringLiteral("bench bolum 3");
    values.updateBaseAddress = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    for (QString* text : {&values.bannerText, &values.bannerTextWithPhone, &values.rightsLine,
                          &values.webAddressLine, &values.telephoneLine})
        *text = QStringLiteral("bench");
    return values;
}

// Runs a program to its end with no time limit and discards its standard output. It is true only
// when the process finished, exited normally and returned code 0.
bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// One corpus archive per password role, copied under every name of the update list.
bool fillServer(const Library& library, int entries) {
    // Path of the archive tool, taken from a compile-time definition.
    const QString tool = QStringLiteral(PELVANO_DAN);
    // Each role maps to one option word, used both as the tool's `--password` argument and as the
    // stem of the corpus file name.
    const std::map<content::PasswordRole, const char*> roles{
        {content::PasswordRole::StartPage, "start"},
        {content::PasswordRole::TaxArchive, "tax"},
        {content::PasswordRole::SectionArchive, "section"}};
    for (const auto& [role, option] : roles) {
        const QString path = library.served.filePath(QString::fromLatin1(option) + ".corpus");
        // The seed `int(role) + 1` is different for each of the three roles, so the three corpus
        // archives differ.
        if (!run(tool,
                 {QStringLiteral("--library"), library.program.path(), QStringLiteral("--password"),
                  QString::fromLatin1(option), QStringLiteral("corpus"), path,
                  QStringLiteral("--entries"), QString::number(entries), QStringLiteral("--size"),
                  QString::number(kEntrySize), QStringLiteral("--seed"),
                  QString::number(int(role) + 1)}))
            return false;
    }
    // Every name in the update list gets a copy of its role's corpus. A name with no password role
    // falls back to the start-page corpus.
    for (const char* name : content::updateFileList()) {
        const QString file = QString::fromLatin1(name);
        const content::PasswordRole role =
            content::updateFilePasswordRole(file).value_or(content::PasswordRole::StartPage);
        const QString source =
            library.served.filePath(QString::fromLatin1(roles.at(role)) + ".corpus");
        // QFile::copy does not overwrite an existing file, so a second fill of the same served
        // folder fails here.
        if (!QFile::copy(source, library.served.filePath(file)))
            return false;
    }
    return true;
}

// `clean` stays false unless the job's `finished` signal delivered a clean report.
struct UpdateTiming {
    double seconds = 0;
    double worstLatenessMs = 0;
    bool clean = false;
};

// Runs one UpdateJob inside a nested event loop, so the precise 10 ms timer ticks on the same
// thread as the job. Each tick records the time since the previous tick minus 10 ms: a tick
// arriving after 14.2 ms gives a lateness of 4.2 ms. Only the worst value is kept.
UpdateTiming timeUpdate(const update::UpdateRequest& request) {
    update::UpdateJob job(request);
    UpdateTiming timing;
    QEventLoop loop;
    QObject::connect(&job, &update::UpdateJob::finished, &loop,
                     [&](const update::RunReport& report) {
                         timing.clean = report.isClean();
                         loop.quit();
                     });
    // Restarted at every tick, so it measures one interval at a time rather than the whole run.
    QElapsedTimer sinceTick;
    QTimer tick;
    // A precise timer keeps Qt's coarse timer slack out of the measurement, so the lateness
    // reflects how long the loop was blocked.
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        timing.worstLatenessMs = std::max(timing.worstLatenessMs,
                                          double(sinceTick.nsecsElapsed()) / 1e6 - kTick.count());
        sinceTick.start();
    });
    QElapsedTimer timer;
    timer.start();
    // Both clocks start before the job starts, so the first tick's interval and the total time
    // include the job's start.
    sinceTick.start();
    tick.start(kTick);
    job.start();
    loop.exec();
    // Covers everything from `job.start()` until `finished` quit the loop.
    timing.seconds = double(timer.nsecsElapsed()) / 1e9;
    return timing;
}

// A failing curl is only reported; its time is still recorded and counted in the median.
double timeCurl(const QStringList& arguments) {
    QElapsedTimer timer;
    timer.start();
    if (!run(QStringLiteral("curl"), arguments))
        std::fprintf(stderr, "curl failed\n");
    return double(timer.nsecsElapsed()) / 1e9;
}

// Deletes only the `*.dan` files at the top level of the folder. The settings file stays, so the
// next update must download every archive again.
void removeArchives(const QString& folder) {
    QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.dan")}, QDir::Files))
        dir.remove(name);
}

// Takes the vector by value and sorts the copy. For an even count it returns the upper of the two
// middle values.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // With no argument the count is 40; a non-numeric argument gives 0 through atoi.
    const int entries = argc > 1 ? std::atoi(argv[1]) : 40;
    Library library;

    // The server is given port 0, and the port it actually uses is read from its first line of
    // output.
    QProcess server;
    server.start(QStringLiteral("python3"),
                 {QStringLiteral(PELVANO_UPDATE_SERVER), QStringLiteral("--root"),
                  library.served.path(), QStringLiteral("--port"), QStringLiteral("0")});
    // Waits up to 30 s for that first line.
    if (!server.waitForReadyRead(30000)) {
        std::fprintf(stderr, "the update server did not start\n");
        return 1;
    }
    // Reads the port the server printed on its first output line.
    const int port = server.readLine().trimmed().toInt();
    const content::InstallSettings::Values values = benchValues(port);
    const auto settings = content::InstallSettings::fromValues(values);
    QString error;
    // The settings are written before the archives are made, because the `||` stops at the first
    // failure and the tool is pointed at this library. Only `write` fills `error`, so a failure in
    // fillServer prints an empty reason.
    if (!content::InstallSettings::write(library.program.path(), values, &error) ||
        !fillServer(library, entries)) {
        std::fprintf(stderr, "the served archives could not be made: %s\n", qPrintable(error));
        return 1;
    }
    auto request = update::makeUpdateRequest(library.program.path(), settings, &error);
    // A single curl process fetches every URL: each URL is preceded by its own `-o` target.
    // `--fail` turns HTTP errors into a non-zero exit code, which `run` reports as a failure.
    QStringList getArguments{QStringLiteral("-s"), QStringLiteral("--fail")};
    // `--head` asks only for headers; their output is discarded.
    QStringList headArguments{QStringLiteral("-s"), QStringLiteral("--fail"),
                              QStringLiteral("--head"), QStringLiteral("-o"),
                              QStringLiteral("/dev/null")};
    for (const update::UpdateFile& file : request->files) {
        const QString url = request->base.toString() + QStringLiteral("guncelleme/") + file.name;
        getArguments << QStringLiteral("-o") << library.curlTarget.filePath(file.name) << url;
        headArguments << url;
    }
    // The printed archive size is the size of one served file, vukmd.dan.
    const qint64 archiveBytes =
        QFileInfo(library.served.filePath(QStringLiteral("vukmd.dan"))).size();
    std::printf("%zu archives of %lld bytes (%d entries of %d bytes) from 127.0.0.1:%d\n",
                request->files.size(), archiveBytes, entries, kEntrySize, port);

    std::vector<double> updates, curls, checks, curlHeads;
    double worstLateness = 0;
    bool clean = true;
    // Each round first clears the library's archives, so the update downloads and verifies
    // everything. The second update then finds every archive already in place, which gives the
    // size-check time. The timer lateness is taken from the full downloads only, while `clean`
    // requires every run of both kinds to be clean.
    for (int round = 0; round < kRounds; ++round) {
        removeArchives(library.program.path());
        const UpdateTiming fetched = timeUpdate(*request);
        updates.push_back(fetched.seconds);
        worstLateness = std::max(worstLateness, fetched.worstLatenessMs);
        clean = clean && fetched.clean;
        // curl's target is cleared before each round, so every curl round writes all files again,
        // as the update did.
        removeArchives(library.curlTarget.path());
        curls.push_back(timeCurl(getArguments));

        const UpdateTiming checked = timeUpdate(*request);
        checks.push_back(checked.seconds);
        clean = clean && checked.clean;
        curlHeads.push_back(timeCurl(headArguments));
    }
    // A ratio above 1 means the update took longer than curl.
    const double update = median(updates), curl = median(curls);
    const double check = median(checks), curlHead = median(curlHeads);
    std::printf("full update, verified: %.3f s   curl: %.3f s   ratio %.2f\n", update, curl,
                update / curl);
    std::printf("size check only:       %.3f s   curl --head: %.3f s   ratio %.2f\n", check,
                curlHead, check / curlHead);
    std::printf("worst lateness of a 10 ms timer during the update: %.1f ms\n", worstLateness);
    std::printf("every run clean: %s\n", clean ? "yes" : "NO");

    ::kill(pid_t(server.processId()), SIGTERM);
    // Waits up to 5 s for the server to exit after SIGTERM.
    server.waitForFinished(5000);
    // The exit code is 1 when any update run reported a problem.
    return clean ? 0 : 1;
}
