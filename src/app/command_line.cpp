/*
 * Decides from the command-line arguments whether the program only prints an answer instead of
 * starting. It returns the usage text for `--help` or `-h`, the version line for `--version`, and
 * nothing for any other arguments.
 */
#include "command_line.h"

namespace pelvano::app {

namespace {

constexpr char kUsage[] =
    "Usage: pelvano [--library DIR]\n"
    "\n"
    "Opens the Pelvano library of Turkish financial legislation.\n"
    "\n"
    "  --library DIR  the library to open: the folder holding pelvano.ini and the archives;\n"
    "                 without it $PELVANO_LIBRARY, else the program's own folder\n"
    "  --help         this text\n"
    "  --version      the program's version\n"
    "\n"
    "pelvano-dan, the archive tool for content editors, works on the same library.\n";

} // namespace

std::optional<QString> terminalAnswer(const QStringList& arguments) {
    // The first argument is the program itself; a library folder may be named like an option.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // The value after `--library` is skipped, so a folder named `--help` is not taken as an
        // option. If `--library` is the last argument, the increment simply ends the loop.
        if (argument == QLatin1String("--library")) {
            ++i;
            continue;
        }
        // Whichever of help or version comes first wins.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return QString::fromUtf8(kUsage);
        if (argument == QLatin1String("--version"))
            return QStringLiteral("pelvano %1\n").arg(QLatin1String(PELVANO_VERSION));
    }
    return std::nullopt;
}

} // namespace pelvano::app
