/*
 * Carries out the index command: it either prints each archive's state in the full-text index or
 * brings the index up to date through runIndexing and reports unreadable archives and a summary.
 * Both paths build the same IndexFile, the shared index folder paired with the library folder, so
 * status and indexing look at the same index.
 */
#include "index_command.h"

#include "command_word.h"
#include "password_source.h"

#include "search/index/index_location.h"
#include "search/index/index_status.h"
#include "search/index/library_indexer.h"

#include <cstdio>
#include <unistd.h>

namespace pelvano::tool {

namespace {

using search::index::ArchiveState;

struct StateName {
    ArchiveState state;
    const char* name;
};

// Each state printed by --status; a state missing from this table prints as an empty name.
constexpr StateName kStateNames[] = {
    {ArchiveState::Fresh, "fresh"},
    {ArchiveState::Stale, "stale"},
    {ArchiveState::Missing, "missing"},
};

const char* stateName(ArchiveState state) {
    for (const StateName& row : kStateNames) {
        if (row.state == state)
            return row.name;
    }
    return "";
}

search::index::IndexFile indexFile(const QString& library) {
    return {search::index::indexFolder(), library};
}

// One line per archive, for example "<archive>\tstale\n", written in a single call once every line
// is built.
ExitStatus printStatus(const QString& library) {
    QByteArray lines;
    for (const auto& status : search::index::indexStatus(indexFile(library)))
        lines += status.archive.toUtf8() + '\t' + stateName(status.state) + '\n';
    return writeOutput(lines) ? Success : Failure;
}

// "\rIndexing: 37/129 archives" on a terminal; nothing when standard error is redirected.
void showProgress(int done, int total) {
    // The carriage return keeps redrawing one line, which would only clutter a redirected log.
    if (!::isatty(STDERR_FILENO))
        return;
    std::fprintf(stderr, "\rIndexing: %d/%d archives", done, total);
    // The last call ends the line so the summary starts on a fresh one.
    if (done == total)
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

// Settings that fail to load count as a usage error. Unreadable archives are printed one by one
// and still let the summary print, yet the exit is Failure whenever any archive was skipped; a run
// failure ends at once with no summary.
ExitStatus buildIndex(const QString& library, bool rebuild) {
    QString problem;
    auto settings = content::InstallSettings::load(library, &problem);
    if (!settings) {
        printError(problem);
        return UsageError;
    }
    const search::index::IndexRunReport report =
        search::index::runIndexing({indexFile(library), *settings, rebuild}, nullptr, showProgress);
    for (const QString& archive : report.unreadable)
        printError(QStringLiteral("Not indexed: %1").arg(archive));
    if (!report.failure.isEmpty()) {
        printError(report.failure);
        return Failure;
    }
    const QString summary =
        QStringLiteral("%1 archives, %2 indexed anew, %3 documents read, %4 dropped\n")
            .arg(report.archives)
            .arg(report.archivesChanged)
            .arg(report.entriesRead)
            .arg(report.entriesDropped);
    if (!writeOutput(summary.toUtf8()))
        return Failure;
    return report.unreadable.isEmpty() ? Success : Failure;
}

} // namespace

// Each flag may appear once: a second "--rebuild" fails the !rebuild test and is reported as an
// unknown argument. With neither flag the index is brought up to date without reading unchanged
// archives anew.
ExitStatus runIndex(const Invocation& invocation) {
    bool rebuild = false;
    bool status = false;
    for (const QString& operand : invocation.operands) {
        if (operand == QLatin1String("--rebuild") && !rebuild) {
            rebuild = true;
        } else if (operand == QLatin1String("--status") && !status) {
            status = true;
        } else {
            printError(QStringLiteral("Unknown argument for index: %1.").arg(operand));
            printError(QStringLiteral("Try \"pelvano-dan --help\"."));
            return UsageError;
        }
    }
    // The two flags ask for different work, status printing or indexing, so together they are
    // refused.
    if (rebuild && status) {
        printError(QStringLiteral("index takes --rebuild or --status, not both."));
        return UsageError;
    }
    const QString library = libraryFolder(invocation);
    return status ? printStatus(library) : buildIndex(library, rebuild);
}

QString withIndexUsage(const QString& usage) {
    return withCommandUsage(
        usage,
        u"\n  index [--rebuild] [--status]\n"
        u"                           bring the library's full-text index up to date (--rebuild:\n"
        u"                           read every archive anew); --status: each archive's state,\n"
        u"                           fresh, stale or missing");
}

} // namespace pelvano::tool
