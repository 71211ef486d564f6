/*
 * Finds the command word without a full parse, for commands that read their own operands, and
 * extends the usage text for them. commandIndex skips options the same way parseArguments does,
 * counting --library and --password as taking one value each.
 */
#include "command_word.h"

namespace pelvano::tool {

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

qsizetype commandIndex(const QStringList& arguments) {
    qsizetype index = 0;
    while (index < arguments.size() && arguments.at(index).startsWith(u'-')) {
        const QString& option = arguments.at(index);
        // Example: "--library D --password tax search x" gives 4. An unknown option skips only
        // itself.
        index +=
            option == QLatin1String("--library") || option == QLatin1String("--password") ? 2 : 1;
    }
    return index;
}

bool invokesCommand(const QStringList& arguments, QLatin1StringView word) {
    const qsizetype command = commandIndex(arguments);
    const QStringList global = arguments.mid(0, command);
    // Only a help request before the command word counts.
    if (global.contains(QLatin1String("--help")) || global.contains(QLatin1String("-h")))
        return false;
    return command < arguments.size() && arguments.at(command) == word;
}

std::variant<Invocation, UsageProblem> parseGlobalOptions(const QStringList& arguments) {
    // The common parser checks them, given a command that takes nothing.
    return parseArguments(arguments.mid(0, commandIndex(arguments)) << QStringLiteral("help"));
}

QString withCommandUsage(QString usage, QStringView lines) {
    const qsizetype at = usage.indexOf(QLatin1String("\n\nThe password"));
    // Without the password paragraph, the lines are appended at the end.
    return usage.insert(at < 0 ? usage.size() : at, lines);
}

} // namespace pelvano::tool
