/*
 * Runs the update command. It parses its options, loads the library's install settings, builds an
 * UpdateRequest, and runs an UpdateJob inside the Qt event loop. When the job emits finished, the
 * report is printed, the exit status is set and the loop is quit. SIGINT and SIGTERM only set
 * stopSignal; a timer checks it every 50 ms and calls job.stop() from the event loop, since a
 * signal handler must not call into Qt. A QCoreApplication must already exist for exec().
 */
#include "update_command.h"

#include "command_word.h"
#include "password_source.h"
#include "tool_output.h"

#include "update/core/report_text.h"
#include "update/core/update_job.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>

namespace pelvano::tool {

namespace {

constexpr std::chrono::milliseconds kSignalPoll{50};

// sig_atomic_t, volatile, is the type a signal handler may set and normal code may then read.
volatile std::sig_atomic_t stopSignal = 0;

void noteStopSignal(int) {
    stopSignal = 1;
}

struct UpdateOptions {
    Invocation global;
    bool check = false;
    std::chrono::milliseconds timeout = update::UpdateRequest::kDefaultTimeout;
};

// "--library DIR" is taken only in the first two places. The loop's first ++next steps over the
// command word: ["--library", "D", "update", "--check"] starts it at index 3, and a list without
// --library starts it at 1. A "--timeout" with no value reads an empty string, and toInt fails.
std::variant<UpdateOptions, UsageProblem> parseUpdate(const QStringList& arguments) {
    UpdateOptions options;
    qsizetype next = 0;
    if (arguments.value(next) == QLatin1String("--library")) {
        options.global.library = arguments.value(next + 1);
        next += 2;
    }
    for (++next; next < arguments.size(); ++next) {
        const QString& option = arguments.at(next);
        if (option == QLatin1String("--check")) {
            options.check = true;
        } else if (option == QLatin1String("--timeout")) {
            bool ok = false;
            const int seconds = arguments.value(++next).toInt(&ok);
            if (!ok || seconds <= 0)
                return UsageProblem{QStringLiteral("--timeout takes a whole number of seconds.")};
            options.timeout = std::chrono::seconds(seconds);
        } else {
            return UsageProblem{QStringLiteral("Unknown argument for update: %1.").arg(option)};
        }
    }
    return options;
}

// Any failure outranks differences, and differences give kUpdateDifferences only with --check.
int exitStatus(const update::RunReport& report, bool check) {
    if (!report.runError.isEmpty() || report.stopped || report.count(update::FileResult::Failed))
        return Failure;
    return check && report.count(update::FileResult::Differs) ? kUpdateDifferences : Success;
}

// A settings load error and a request error both end up in error. status stays Failure unless
// finished is emitted. The lambdas capture locals by reference, which holds because exec() returns
// before update does.
int update(const UpdateOptions& options) {
    const QString folder = libraryFolder(options.global);
    QString error;
    const auto settings = content::InstallSettings::load(folder, &error);
    std::optional<update::UpdateRequest> request;
    if (settings)
        request = update::makeUpdateRequest(folder, *settings, &error);
    if (!request) {
        printError(error);
        return Failure;
    }
    request->timeout = options.timeout;
    request->checkOnly = options.check;

    update::UpdateJob job(std::move(*request));
    int status = Failure;
    QObject::connect(&job, &update::UpdateJob::finished, &job,
                     [&status, &options](const update::RunReport& report) {
                         writeOutput(update::reportText(report).toUtf8());
                         status = exitStatus(report, options.check);
                         QCoreApplication::quit();
                     });
    // The handlers are installed just before the job starts, so a signal arriving earlier is
    // handled the default way.
    std::signal(SIGINT, noteStopSignal);
    std::signal(SIGTERM, noteStopSignal);
    QTimer signalPoll;
    QObject::connect(&signalPoll, &QTimer::timeout, &job, [&job] {
        if (stopSignal)
            job.stop();
    });
    signalPoll.start(kSignalPoll);
    job.start();
    QCoreApplication::exec();
    return status;
}

} // namespace

// The command word is at index 2 after "--library DIR" and at index 0 otherwise.
bool isUpdateCommand(const QStringList& arguments) {
    const qsizetype command = arguments.value(0) == QLatin1String("--library") ? 2 : 0;
    return arguments.value(command) == QLatin1String("update");
}

int runUpdate(const QStringList& arguments) {
    const auto parsed = parseUpdate(arguments);
    if (const auto* problem = std::get_if<UsageProblem>(&parsed)) {
        printError(problem->message);
        printError(QStringLiteral("Try \"pelvano-dan --help\"."));
        return UsageError;
    }
    return update(std::get<UpdateOptions>(parsed));
}

QString withUpdateUsage(QString usage) {
    return withCommandUsage(
        std::move(usage),
        u"\n  update [--check] [--timeout S]\n"
        u"                           fetch the archives that differ from the update server's\n"
        u"                           copies; --check only compares, S: seconds without data");
}

} // namespace pelvano::tool
