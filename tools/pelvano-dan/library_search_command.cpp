/*
 * Carries out "search --all", a search over every indexed archive of the library at once. main
 * tests isLibrarySearchCommand before the single-archive search; parse turns the words after the
 * command word into options; search loads the install settings, asks searchLibrary with no cap on
 * results, prints each category's problems to standard error and one tab-separated line per hit to
 * standard output. The exit status tells whether anything was found.
 */
#include "library_search_command.h"

#include "arguments.h"
#include "command_word.h"
#include "password_source.h"

#include "content/archive/entry_name.h"
#include "search/index/index_location.h"
#include "search/index/library_query.h"
#include "search/index/library_search.h"

#include <limits>
#include <variant>

namespace pelvano::tool {

namespace {

using content::Section;

struct SectionName {
    const char* name;
    Section section;
};

// The words --section takes and the section each stands for; sectionName reads the same table
// backwards for the output.
constexpr SectionName kSections[] = {
    {"tax", Section::Tax},
    {"company", Section::CompanyLaw},
    {"social", Section::SocialSecurity},
    {"profession", Section::Accountancy},
};

// The start page belongs to no section: every section window shows it.
constexpr const char* kStartPageGroup = "start";

// A section that is empty or not in the table prints as the start group, so the first field of
// each line is never empty.
QString sectionName(const std::optional<Section>& section) {
    for (const SectionName& row : kSections) {
        if (section == row.section)
            return QLatin1String(row.name);
    }
    return QLatin1String(kStartPageGroup);
}

struct LibrarySearchOptions {
    Invocation global;
    bool any = false;
    std::optional<Section> section;
    QString text;
};

// Words may come in any order. "--all" is skipped, since the caller already relied on it; "--or"
// switches to matching any term; "--section" takes the next word, and when it is the last word
// value() yields an empty name that matches no row and becomes a usage problem. A repeated
// --section keeps the last one. For "search --all --section tax kdv" the section is Tax and the
// text "kdv". Exactly one other word must remain, as the search text.
std::variant<LibrarySearchOptions, UsageProblem> parse(const QStringList& arguments) {
    auto global = parseGlobalOptions(arguments);
    if (auto* problem = std::get_if<UsageProblem>(&global))
        return *problem;
    LibrarySearchOptions options;
    options.global = std::get<Invocation>(global);
    QStringList operands;
    const QStringList words = arguments.mid(commandIndex(arguments) + 1);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words.at(i);
        if (word == QLatin1String("--all")) {
            continue;
        } else if (word == QLatin1String("--or")) {
            options.any = true;
        } else if (word == QLatin1String("--section")) {
            const QString name = words.value(++i);
            const auto row = std::find_if(std::begin(kSections), std::end(kSections),
                                          [&](const SectionName& s) { return name == s.name; });
            if (row == std::end(kSections))
                return UsageProblem{
                    QStringLiteral("--section takes tax, company, social or profession.")};
            options.section = row->section;
        } else {
            operands.append(word);
        }
    }
    if (operands.size() != 1)
        return UsageProblem{QStringLiteral("Wrong number of arguments for search --all.")};
    options.text = operands.first();
    return options;
}

// Tab-separated fields, each with its control characters (tabs among them) escaped.
QByteArray resultLines(const search::index::LibraryResult& result) {
    QByteArray lines;
    for (const search::index::CategoryResult& category : result.categories) {
        const QStringList group{sectionName(category.archive.section), category.archive.category};
        for (qsizetype i = 0; i < category.titles.size(); ++i) {
            QStringList fields = group;
            fields << category.titles.at(i) << category.contexts.value(i);
            for (QString& field : fields)
                field = content::escapeControlCharacters(field);
            lines += fields.join(u'\t').toUtf8() + '\n';
        }
    }
    return lines;
}

// Per-category failures and unreadable documents go to standard error so they never mix with the
// result lines.
void printProblems(const search::index::LibraryResult& result) {
    for (const search::index::CategoryResult& category : result.categories) {
        if (!category.failure.isEmpty())
            printError(QStringLiteral("Could not search \"%1\": %2")
                           .arg(category.archive.name, category.failure));
        for (const QString& title : category.unreadable)
            printError(QStringLiteral("Could not read \"%1\" in \"%2\": wrong password or damaged.")
                           .arg(title, category.archive.name));
    }
}

// Settings that fail to load are a usage error. The maximum int as the result limit means no cap.
// Printed problems do not change the exit status alone: it is Success only when at least one hit
// was found, so "nothing found" exits with Failure.
ExitStatus search(const LibrarySearchOptions& options) {
    const QString library = libraryFolder(options.global);
    QString problem;
    auto settings = content::InstallSettings::load(library, &problem);
    if (!settings) {
        printError(problem);
        return UsageError;
    }
    search::index::LibrarySearch request{{search::index::indexFolder(), library},
                                         *settings,
                                         search::index::libraryQueryTerms(options.text),
                                         options.any ? search::MatchMode::Any
                                                     : search::MatchMode::All,
                                         options.section,
                                         std::numeric_limits<int>::max()};
    const search::index::LibraryResult result = search::index::searchLibrary(request, nullptr);
    printProblems(result);
    if (!writeOutput(resultLines(result)))
        return Failure;
    return result.count() > 0 ? Success : Failure;
}

} // namespace

// For "search --all kdv" the words before the last are just "--all", so it is a library search;
// for "search vukmd.dan --all" they are only "vukmd.dan", so it goes to the single-archive search.
bool isLibrarySearchCommand(const QStringList& arguments) {
    // "--all" among the options; as the last word it is the text an archive is searched for.
    const QStringList words = arguments.mid(commandIndex(arguments) + 1);
    return invokesCommand(arguments, QLatin1StringView("search")) &&
           words.mid(0, words.size() - 1).contains(QLatin1String("--all"));
}

ExitStatus runLibrarySearch(const QStringList& arguments) {
    const auto parsed = parse(arguments);
    if (const auto* problem = std::get_if<UsageProblem>(&parsed)) {
        printError(problem->message);
        printError(QStringLiteral("Try \"pelvano-dan --help\"."));
        return UsageError;
    }
    return search(std::get<LibrarySearchOptions>(parsed));
}

QString withLibrarySearchUsage(const QString& usage) {
    return withCommandUsage(
        usage,
        u"\n  search --all [--or] [--section tax|company|social|profession] TEXT\n"
        u"                           every category of the library at once: lines of\n"
        u"                           section, category, title and a line of context, separated\n"
        u"                           by tabs; exit 1 when nothing is found");
}

} // namespace pelvano::tool
