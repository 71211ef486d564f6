/*
 * Entry point of the pelvano-dan tool: it turns off core dumps, pins the local time zone and
 * routes log messages, then dispatches on the command. Export and replace build their own
 * application object from argc and argv, so they are tested before the QCoreApplication exists.
 * The rest share that one application and are tried in order, whole-library search before the
 * single-archive search, then update and signing, and last the general parser, whose commands
 * kHandlers maps to their functions.
 */
#include "archive_commands.h"
#include "arguments.h"
#include "content/archive/local_time_zone.h"
#include "content/install/process_hardening.h"
#include "corpus.h"
#include "demo_library.h"
#include "export_command.h"
#include "index_command.h"
#include "library_search_command.h"
#include "replace_command.h"
#include "search_command.h"
#include "signing_commands.h"
#include "tool_output.h"
#include "update_command.h"

#include <QCoreApplication>

namespace {

using namespace pelvano::tool;

struct CommandHandler {
    Command command;
    ExitStatus (*run)(const Invocation&);
};

// A parsed command missing from this table falls through to the usage text in run.
constexpr CommandHandler kHandlers[] = {
    {Command::List, runList},     {Command::Cat, runCat},       {Command::Text, runText},
    {Command::Add, runAdd},       {Command::Remove, runRemove}, {Command::Demo, runDemo},
    {Command::Corpus, runCorpus}, {Command::Index, runIndex},
};

// With no handler for the command the full usage is printed; each with...Usage call adds its
// command's lines to the text built so far.
ExitStatus run(const Invocation& invocation) {
    for (const CommandHandler& handler : kHandlers) {
        if (handler.command == invocation.command)
            return handler.run(invocation);
    }
    const QString usage = withSigningUsage(withUpdateUsage(withReplaceUsage(
        withExportUsage(withLibrarySearchUsage(withSearchUsage(withIndexUsage(usageText())))))));
    return writeOutput(usage.toUtf8() + '\n') ? Success : Failure;
}

} // namespace

int main(int argc, char** argv) {
    // These come before any argument is parsed, so no password or document is handled by the
    // process before they run.
    pelvano::content::disableCoreDumps();
    pelvano::content::pinLocalTimeZone();
    qInstallMessageHandler(printLogMessage);
    if (isExportCommand(argc, argv))
        return runExport(argc, argv);
    if (isReplaceCommand(argc, argv))
        return runReplace(argc, argv);
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    // Tested before isSearchCommand, because a library search also starts with the word "search".
    if (isLibrarySearchCommand(arguments))
        return runLibrarySearch(arguments);
    if (isSearchCommand(arguments))
        return runSearch(arguments);
    if (isUpdateCommand(arguments))
        return runUpdate(arguments);
    if (isSigningCommand(arguments))
        return runSigning(arguments);
    const auto parsed = parseArguments(arguments);
    if (const auto* problem = std::get_if<UsageProblem>(&parsed)) {
        printError(problem->message);
        printError(QStringLiteral("Try \"pelvano-dan --help\"."));
        return UsageError;
    }
    return run(std::get<Invocation>(parsed));
}
