/*
 * Runs the replace command: it turns the words after the command into ReplaceOptions, reads a
 * find-and-replace list from a spreadsheet, checks its rows, plans a run over every named archive
 * and, unless it is a dry run, writes it. Control goes runReplace → parseReplace → replace, which
 * calls checkedRows (readSpreadsheet, listRows, checkRows), then requestOf, planRun,
 * reportUnreadable, writeRun and countLines in that order. requestOf and countLines must skip the
 * same rows (those with an empty find), because the run's counts are kept per pair and countLines
 * matches them back to rows by position. Problems with arguments, the password or the list end
 * with UsageError. A failed write, failed output or anything left unread ends with Failure.
 */
#include "replace_command.h"

#include "arguments.h"
#include "command_word.h"
#include "password_source.h"
#include "tool_output.h"

#include "content/archive/entry_name.h"
#include "maintenance/core/list_checks.h"
#include "maintenance/core/replace_run.h"
#include "maintenance/core/spreadsheet_import.h"

#include <QDir>
#include <QGuiApplication>

#include <variant>

namespace pelvano::tool {

namespace {

// firstRow is the 1-based spreadsheet row where the list starts; archives keeps the operands in
// the order given, and they may stand before or after the options.
struct ReplaceOptions {
    Invocation global;
    bool dryRun = false;
    bool force = false;
    int firstRow = 1;
    QStringList archives;
    QString list;
};

// Global options are parsed from the whole list, and this command's own words are those after
// commandIndex. An option that takes a value matches only when a word follows it. So a trailing
// "--list" falls through to the '-' branch and is reported as unknown or incomplete, while "--list
// -x" takes "-x" as the file.
std::variant<ReplaceOptions, UsageProblem> parseReplace(const QStringList& arguments) {
    const qsizetype command = commandIndex(arguments);
    auto global = parseGlobalOptions(arguments);
    if (auto* problem = std::get_if<UsageProblem>(&global))
        return *problem;
    ReplaceOptions options;
    options.global = std::get<Invocation>(global);
    const QStringList words = arguments.mid(command + 1);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words.at(i);
        const bool hasValue = i + 1 < words.size();
        if (word == u"--dry-run") {
            options.dryRun = true;
        } else if (word == u"--force") {
            options.force = true;
        } else if (word == u"--list" && hasValue) {
            options.list = words.at(++i);
        } else if (word == u"--first-row" && hasValue) {
            bool ok = false;
            options.firstRow = words.at(++i).toInt(&ok);
            // toInt failing, zero, a negative number or anything above kMaxListRow all give the
            // same message, e.g. "--first-row 0" or "--first-row two".
            if (!ok || options.firstRow < 1 || options.firstRow > maintenance::kMaxListRow)
                return UsageProblem{QStringLiteral("--first-row takes a row number from 1 to %1.")
                                        .arg(maintenance::kMaxListRow)};
        } else if (word.startsWith(u'-')) {
            return UsageProblem{
                QStringLiteral("Unknown or incomplete option \"%1\" for replace.").arg(word)};
        } else {
            options.archives.append(word);
        }
    }
    // Options alone are not enough: both an archive and a list file must be given, and the order
    // in which they appear does not matter.
    if (options.archives.isEmpty() || options.list.isEmpty())
        return UsageProblem{QStringLiteral("replace needs at least one ARCHIVE and --list FILE.")};
    return options;
}

// The list's rows from the first row on: column 1 finds, column 2 replaces.
QList<maintenance::ListRow> listRows(const maintenance::SpreadsheetTable& table, int firstRow) {
    // Index i is 0-based while ListRow keeps the spreadsheet's 1-based row. With firstRow 2,
    // reading starts at index 1 and that row is reported as 2. A firstRow past the table's end
    // gives an empty list. value() yields an empty string for a missing cell, so a one-column row
    // has an empty replacement.
    QList<maintenance::ListRow> rows;
    for (qsizetype i = firstRow - 1; i < table.rows.size(); ++i) {
        const QStringList& cells = table.rows.at(i);
        rows.append({int(i + 1), cells.value(0), cells.value(1)});
    }
    return rows;
}

// Rows without find text become no pair, and pairs keep the rows' order; countLines depends on
// that order to match each count to its row.
maintenance::EditRequest requestOf(const QList<maintenance::ListRow>& rows) {
    maintenance::EditRequest request;
    for (const maintenance::ListRow& row : rows) {
        if (!row.find.isEmpty())
            request.pairs.append({row.find, row.replacement});
    }
    return request;
}

// Problems are printed; the rows are returned only when a run may go ahead.
std::optional<QList<maintenance::ListRow>> checkedRows(const ReplaceOptions& options) {
    // Every error and warning is printed before deciding. Any error stops the run, while warnings
    // stop it only without --force.
    QString reason;
    // Column 1 finds and column 2 replaces; the others are not read.
    const auto table = maintenance::readSpreadsheet(options.list, &reason, 2);
    if (!table) {
        printError(reason);
        return std::nullopt;
    }
    const QList<maintenance::ListRow> rows = listRows(*table, options.firstRow);
    maintenance::ListProblems problems;
    maintenance::checkRows(rows, problems);
    for (const QString& error : std::as_const(problems.errors))
        printError(error);
    for (const QString& warning : std::as_const(problems.warnings))
        printError(QStringLiteral("Warning: ") + warning);
    if (!problems.errors.isEmpty())
        return std::nullopt;
    if (!problems.warnings.isEmpty() && !options.force) {
        printError(QStringLiteral("Nothing was replaced; give --force to run despite warnings."));
        return std::nullopt;
    }
    return rows;
}

// pair advances only on rows with find text, as in requestOf, so counts[k] belongs to the k-th
// such row. Rows 2 ("a"), 3 (empty) and 4 ("b") with counts [5, 0] give "2\t5\ta\n4\t0\tb\n". The
// find text is escaped so a control character cannot break the tab-separated line.
QByteArray countLines(const QList<maintenance::ListRow>& rows, const QList<qint64>& counts) {
    QByteArray lines;
    qsizetype pair = 0;
    for (const maintenance::ListRow& row : rows) {
        if (row.find.isEmpty())
            continue;
        lines += QStringLiteral("%1\t%2\t%3\n")
                     .arg(row.row)
                     .arg(counts.value(pair++))
                     .arg(content::escapeControlCharacters(row.find))
                     .toUtf8();
    }
    return lines;
}

// The sum is kept in qint64 like the counts themselves.
qint64 total(const QList<qint64>& counts) {
    qint64 sum = 0;
    for (const qint64 count : counts)
        sum += count;
    return sum;
}

// Names what the run could not read; true when there was nothing of the kind.
bool reportUnreadable(const maintenance::RunPlan& plan) {
    for (const QString& skipped : plan.skipped)
        printError(QStringLiteral("Not read: %1").arg(skipped));
    // Skipped files and each unreadable title in each archive all make the result false, and every
    // one of them is printed, not just the first.
    bool allRead = plan.skipped.isEmpty();
    for (const maintenance::ArchivePlan& archive : plan.archives) {
        for (const QString& title : archive.unreadable) {
            printError(QStringLiteral("Not read: %1: \"%2\": wrong password or damaged; left "
                                      "as it is.")
                           .arg(QDir::toNativeSeparators(archive.archive.path), title));
            allRead = false;
        }
    }
    return allRead;
}

// The password is resolved before the list is read, so a missing password is reported even when
// the list is also bad. counts starts as the plan's per-pair numbers and, after a successful
// write, is replaced by the outcome's. The summary's document and archive figures come from the
// plan in both cases. After a successful write the status is still Failure when something could
// not be read.
int replace(const ReplaceOptions& options) {
    QString problem;
    const auto password = resolvePassword(options.global, &problem);
    if (!password) {
        printError(problem);
        return UsageError;
    }
    const auto rows = checkedRows(options);
    if (!rows)
        return UsageError;
    const maintenance::EditRequest request = requestOf(*rows);
    QList<maintenance::RunArchive> archives;
    for (const QString& path : options.archives) {
        maintenance::RunArchive archive;
        archive.path = path;
        // Every archive is given the same password, the one resolved from the global options.
        archive.password = *password;
        archives.append(archive);
    }
    const auto plan = maintenance::planRun(archives, request);
    const bool allRead = reportUnreadable(*plan);
    QList<qint64> counts = plan->perPair;
    if (!options.dryRun) {
        const maintenance::RunOutcome outcome = maintenance::writeRun(*plan, request);
        if (!outcome.written) {
            // When the write fails, the paths listed in outcome.replaced are printed after the
            // failure reason, and nothing is written to standard output.
            printError(QStringLiteral("Nothing was replaced: %1").arg(outcome.failure));
            for (const QString& path : outcome.replaced)
                printError(
                    QStringLiteral("Already replaced: %1").arg(QDir::toNativeSeparators(path)));
            return Failure;
        }
        counts = outcome.perPair;
    }
    const QString summary =
        QStringLiteral("%1 replacements in %2 documents of %3 archives%4.\n")
            .arg(total(counts))
            .arg(plan->documentsToChange())
            .arg(plan->archivesToChange())
            .arg(options.dryRun ? QStringLiteral(" (dry run: nothing written)") : QString());
    if (!writeOutput(countLines(*rows, counts) + summary.toUtf8()))
        return Failure;
    return allRead ? Success : Failure;
}

} // namespace

bool isReplaceCommand(int argc, char** argv) {
    return invokesCommand(argumentList(argc, argv), QLatin1StringView("replace"));
}

// The offscreen platform is set only when QT_QPA_PLATFORM is empty or unset, so a platform the
// user chose is kept. It has to be set before QGuiApplication is built. mid(1) drops the program
// name before parsing.
int runReplace(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const auto parsed = parseReplace(application.arguments().mid(1));
    if (const auto* problem = std::get_if<UsageProblem>(&parsed)) {
        printError(problem->message);
        printError(QStringLiteral("Try \"pelvano-dan --help\"."));
        return UsageError;
    }
    return replace(std::get<ReplaceOptions>(parsed));
}

QString withReplaceUsage(QString usage) {
    return withCommandUsage(
        std::move(usage),
        u"\n  replace [--dry-run] [--first-row N] [--force] ARCHIVE... --list FILE\n"
        u"                           replace each find text of the list's column 1\n"
        u"                           by column 2 (.csv, .xlsx, .xls) in every document;\n"
        u"                           prints each row's count; writes nothing on failure");
}

} // namespace pelvano::tool
