/*
 * Parses the tool's command line into an Invocation or a UsageProblem. Global options --library
 * and --password come first, each taking the next word as its value. The first word not starting
 * with '-' is the command, looked up in a table that gives its allowed operand count. For corpus,
 * its three options are removed from the operands before the count is checked. --help or -h among
 * the globals returns at once with the default command Help.
 */
#include "arguments.h"

#include <limits>

namespace pelvano::tool {

namespace {

using content::PasswordRole;

// The upper bound for rm, which takes any number of entry names.
constexpr int kUnbounded = std::numeric_limits<int>::max();

// minOperands and maxOperands are inclusive and do not count the command word itself.
struct CommandForm {
    const char* name;
    Command command;
    int minOperands;
    int maxOperands;
};

constexpr CommandForm kCommands[] = {
    {"list", Command::List, 1, 1},          {"cat", Command::Cat, 2, 2},
    {"text", Command::Text, 2, 2},          {"add", Command::Add, 3, 3},
    {"rm", Command::Remove, 2, kUnbounded}, {"demo", Command::Demo, 1, 1},
    {"corpus", Command::Corpus, 1, 1},      {"index", Command::Index, 0, 2},
    {"help", Command::Help, 0, 0},
};

struct RoleName {
    const char* name;
    PasswordRole role;
};

// The words --password accepts. Each names a role whose password is read from the library
// settings.
constexpr RoleName kRoles[] = {
    {"start", PasswordRole::StartPage},
    {"tax", PasswordRole::TaxArchive},
    {"section", PasswordRole::SectionArchive},
};

// Inclusive corpus limits: 1 to 1,000,000 entries, and 512 bytes to 64 MiB per entry.
constexpr int kMaxCorpusEntries = 1'000'000;
constexpr qint64 kMinCorpusEntrySize = 512;
constexpr qint64 kMaxCorpusEntrySize = 64 * 1024 * 1024;

// An option is named without anything after '=', which might be a secret typed by mistake.
QString optionName(const QString& argument) {
    // Example: "--seed=7" is reported as "--seed". Such a form is never accepted as an option,
    // only named in the error.
    return argument.section(u'=', 0, 0);
}

std::optional<PasswordRole> roleNamed(const QString& name) {
    for (const RoleName& row : kRoles) {
        if (name == QLatin1String(row.name))
            return row.role;
    }
    return std::nullopt;
}

const CommandForm* commandNamed(const QString& name) {
    for (const CommandForm& form : kCommands) {
        if (name == QLatin1String(form.name))
            return &form;
    }
    return nullptr;
}

// Reads "--entries N --size BYTES --seed S" in any order; all three are needed.
std::optional<UsageProblem> parseCorpusOptions(QStringList& operands, CorpusOptions& options) {
    bool entries = false, size = false, seed = false;
    QStringList rest;
    // Words not starting with "--" stay as operands in their order. An option always takes the
    // next word as its value, even one that begins with "--".
    for (qsizetype i = 0; i < operands.size(); ++i) {
        const QString& word = operands.at(i);
        if (!word.startsWith(QLatin1String("--"))) {
            rest.append(word);
            continue;
        }
        if (i + 1 >= operands.size())
            return UsageProblem{QStringLiteral("%1 needs a value.").arg(optionName(word))};
        const QString value = operands.at(++i);
        bool ok = false;
        if (word == QLatin1String("--entries")) {
            options.entries = value.toInt(&ok);
            // A failed conversion and an out-of-range count both leave ok false.
            ok = ok && options.entries > 0 && options.entries <= kMaxCorpusEntries;
            entries = true;
        } else if (word == QLatin1String("--size")) {
            options.entrySize = value.toLongLong(&ok);
            ok = ok && options.entrySize >= kMinCorpusEntrySize &&
                 options.entrySize <= kMaxCorpusEntrySize;
            size = true;
        } else if (word == QLatin1String("--seed")) {
            options.seed = value.toULongLong(&ok);
            // A repeated option keeps its last value.
            seed = true;
        } else {
            return UsageProblem{QStringLiteral("Unknown option %1.").arg(optionName(word))};
        }
        // The message gives every range whichever option failed. For --seed only a non-number
        // fails.
        if (!ok)
            return UsageProblem{QStringLiteral("%1 has a value out of range: %2 to %3 entries, "
                                               "%4 to %5 bytes, any whole seed.")
                                    .arg(word)
                                    .arg(1)
                                    .arg(kMaxCorpusEntries)
                                    .arg(kMinCorpusEntrySize)
                                    .arg(kMaxCorpusEntrySize)};
    }
    if (!entries || !size || !seed)
        return UsageProblem{QStringLiteral("corpus needs --entries, --size and --seed.")};
    // The operands are replaced only when all three options were read.
    operands = rest;
    return std::nullopt;
}

} // namespace

std::variant<Invocation, UsageProblem> parseArguments(const QStringList& arguments) {
    Invocation invocation;
    qsizetype next = 0;
    // Options are recognised only before the command word; after it, words starting with '-' are
    // operands.
    for (; next < arguments.size() && arguments.at(next).startsWith(u'-'); ++next) {
        const QString& option = arguments.at(next);
        // Help returns at once and ignores everything after it; the default command is Help.
        if (option == QLatin1String("--help") || option == QLatin1String("-h"))
            return invocation;
        const bool library = option == QLatin1String("--library");
        if (!library && option != QLatin1String("--password"))
            return UsageProblem{QStringLiteral("Unknown option %1.").arg(optionName(option))};
        // The value is the next word, whatever it starts with.
        if (++next >= arguments.size())
            return UsageProblem{QStringLiteral("%1 needs a value.").arg(option)};
        if (library) {
            // A repeated --library keeps its last value.
            invocation.library = arguments.at(next);
            continue;
        }
        invocation.passwordRole = roleNamed(arguments.at(next));
        if (!invocation.passwordRole)
            return UsageProblem{QStringLiteral("--password takes start, tax or section: the role "
                                               "of the library's password, never the password.")};
    }
    if (next >= arguments.size())
        return UsageProblem{QStringLiteral("No command given.")};
    const CommandForm* form = commandNamed(arguments.at(next));
    if (!form)
        return UsageProblem{QStringLiteral("Unknown command %1.").arg(arguments.at(next))};
    invocation.command = form->command;
    // Example: "rm a.arc x y" gives the operands a.arc, x and y. That is 3, within rm's range of 2
    // to unbounded.
    invocation.operands = arguments.mid(next + 1);
    if (form->command == Command::Corpus) {
        // Example: "corpus out.arc --entries 10 --size 1024 --seed 7" leaves one operand, out.arc,
        // which matches corpus's 1 to 1.
        if (auto problem = parseCorpusOptions(invocation.operands, invocation.corpus))
            return *problem;
    }
    const qsizetype count = invocation.operands.size();
    if (count < form->minOperands || count > form->maxOperands)
        return UsageProblem{QStringLiteral("Wrong number of arguments for %1.").arg(form->name)};
    return invocation;
}

QString usageText() {
    // withCommandUsage inserts other commands' lines before the "\n\nThe password" paragraph. If
    // that text changes, they go to the end instead.
    return QStringLiteral(
        "Usage: pelvano-dan [--library DIR] [--password start|tax|section] COMMAND ...\n"
        "\n"
        "  list ARCHIVE             entry names in directory order\n"
        "  cat ARCHIVE NAME         the entry's bytes\n"
        "  text ARCHIVE NAME        the entry's plain text (UTF-8)\n"
        "  add ARCHIVE NAME FILE    add or replace an entry (FILE - reads standard input)\n"
        "  rm ARCHIVE NAME...       delete entries\n"
        "  demo DIR                 write a demo library into DIR\n"
        "  corpus ARCHIVE --entries N --size BYTES --seed S\n"
        "                           write a synthetic archive for benchmarks\n"
        "\n"
        "The password is the library's setting of the given role (pelvano.ini in --library DIR,\n"
        "else in $PELVANO_LIBRARY, else in the current folder), or without --password the\n"
        "environment variable PELVANO_PASSWORD.\n"
        "Exit status: 0 success, 1 archive unreadable or entry not extractable, 2 usage.");
}

} // namespace pelvano::tool
