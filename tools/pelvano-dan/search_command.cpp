/*
 * Runs the search command: it resolves the password, opens the archive to get its titles, puts
 * them in the order a window lists that archive, and builds a ScanRequest. The request goes first
 * to indexAnswer and, when the index does not answer, to runScan. Found titles are printed one per
 * line on standard output and unreadable ones on standard error. Argument and password problems
 * give UsageError. A missing or unopenable archive, failed output or any unreadable title gives
 * Failure.
 */
#include "search_command.h"

#include "archive_access.h"
#include "arguments.h"
#include "command_word.h"
#include "password_source.h"

#include "content/archive/archive_reader.h"
#include "content/catalogue/catalogue.h"
#include "content/catalogue/title_order.h"
#include "content/install/install_settings.h"
#include "search/index/index_location.h"
#include "search/index/indexed_scan.h"
#include "search/index/library_archives.h"
#include "search/scan/scan_runner.h"

#include <QDir>
#include <QFileInfo>

namespace pelvano::tool {

namespace {

// any selects MatchMode::Any; otherwise every term must match.
struct SearchOptions {
    Invocation global;
    bool any = false;
    QString archive;
    QString text;
};

// "--or" is recognised only as the first word after the command, and exactly two operands must
// remain. "search a.dat x --or" therefore has three and is refused.
std::variant<SearchOptions, UsageProblem> parseSearch(const QStringList& arguments) {
    const qsizetype command = commandIndex(arguments);
    auto global = parseGlobalOptions(arguments);
    if (auto* problem = std::get_if<UsageProblem>(&global))
        return *problem;
    SearchOptions options;
    options.global = std::get<Invocation>(global);
    QStringList operands = arguments.mid(command + 1);
    if (!operands.isEmpty() && operands.first() == QLatin1String("--or")) {
        options.any = true;
        operands.removeFirst();
    }
    if (operands.size() != 2)
        return UsageProblem{QStringLiteral("Wrong number of arguments for search.")};
    options.archive = operands.at(0);
    options.text = operands.at(1);
    return options;
}

// The titles in the order a window lists this archive: its category row's order, found by
// the archive's name in any section, else sorted.
QStringList listOrder(QStringList titles, const QString& archivePath) {
    // The category is matched by the archive's file name alone, so the folder it sits in does not
    // matter. The first section in kReadingSections with a matching row decides the order.
    const QString name = QFileInfo(archivePath).fileName();
    content::ListOrder order = content::ListOrder::Sorted;
    for (const content::Section section : content::kReadingSections) {
        if (const content::CategoryDescriptor* row = content::categoryByArchive(section, name)) {
            order = row->order;
            break;
        }
    }
    return content::orderCategoryTitles(std::move(titles), order).titles;
}

// The index answers for an archive it covers in a program folder when it was built with the
// password given here; otherwise the scan runs.
std::optional<search::ScanResult> indexAnswer(const QString& archivePath,
                                              search::ScanRequest request) {
    // The index is only tried when install settings load from the archive's own folder. The first
    // indexed archive with the same file name decides: if its role's password bytes differ from
    // the request's, nullopt sends the caller to the scan. request is a copy, so giving it the
    // indexed name leaves the caller's request as it was.
    const QFileInfo archive(archivePath);
    const QString folder = archive.absolutePath();
    const auto settings = content::InstallSettings::load(folder);
    if (!settings)
        return std::nullopt;
    for (const search::index::IndexedArchive& indexed : search::index::indexedArchives()) {
        if (indexed.name != archive.fileName())
            continue;
        if (settings->password(indexed.role).bytes() != request.password.bytes())
            return std::nullopt;
        request.archive = indexed.name;
        return search::index::answerFromIndex({search::index::indexFolder(), folder}, request);
    }
    return std::nullopt;
}

// Existence is checked apart from opening so that a missing file gets its own message. reason is
// reused: if runScan fails, the message shows its reason, not the one from opening.
ExitStatus search(const SearchOptions& options) {
    QString problem;
    const std::optional<content::ArchivePassword> password =
        resolvePassword(options.global, &problem);
    if (!password) {
        printError(problem);
        return UsageError;
    }
    if (!QFileInfo::exists(options.archive)) {
        printError(QStringLiteral("\"%1\" does not exist.")
                       .arg(QDir::toNativeSeparators(options.archive)));
        return Failure;
    }
    QString reason;
    const auto reader = content::ArchiveReader::open(options.archive, &reason);
    if (!reader) {
        printError(couldNotOpenMessage(options.archive, reason));
        return Failure;
    }
    search::ScanRequest request;
    request.titles = listOrder(reader->titles(), options.archive);
    request.terms = search::splitSearchTerms(options.text);
    request.mode = options.any ? search::MatchMode::Any : search::MatchMode::All;
    request.archive = options.archive;
    request.password = *password;
    std::optional<search::ScanResult> result = indexAnswer(options.archive, request);
    if (!result)
        result = search::runScan(request, nullptr, {}, &reason);
    if (!result) {
        printError(couldNotOpenMessage(options.archive, reason));
        return Failure;
    }
    QByteArray lines;
    // Lines are collected first and written in one writeOutput call after the unreadable titles
    // have gone to standard error.
    for (const QString& title : result->found)
        lines += outputLine(title);
    for (const QString& title : result->unreadable)
        printError(QStringLiteral("Could not read \"%1\": wrong password or damaged.").arg(title));
    if (!writeOutput(lines))
        return Failure;
    // Unreadable titles make the status Failure even though every found title was printed.
    return result->unreadable.isEmpty() ? Success : Failure;
}

} // namespace

bool isSearchCommand(const QStringList& arguments) {
    return invokesCommand(arguments, QLatin1StringView("search"));
}

ExitStatus runSearch(const QStringList& arguments) {
    const auto parsed = parseSearch(arguments);
    if (const auto* problem = std::get_if<UsageProblem>(&parsed)) {
        printError(problem->message);
        printError(QStringLiteral("Try \"pelvano-dan --help\"."));
        return UsageError;
    }
    return search(std::get<SearchOptions>(parsed));
}

QString withSearchUsage(const QString& usage) {
    return withCommandUsage(
        usage,
        u"\n  search [--or] ARCHIVE TEXT\n"
        u"                           titles whose plain text holds every '+'-separated word of\n"
        u"                           TEXT (--or: any of them), in the window's list order");
}

} // namespace pelvano::tool
