/*
 * Carries out the export command: it parses the operands, resolves the password, extracts one
 * entry from the archive, reads it as RTF into a QTextDocument and hands it to the shared exporter
 * with the report frame a window would show. runExport builds the QGuiApplication itself from argc
 * and argv, so main must send the call here before any other application object exists. Usage
 * problems end with UsageError; read and write failures end with Failure.
 */
#include "export_command.h"

#include "archive_access.h"
#include "arguments.h"
#include "command_word.h"
#include "password_source.h"

#include "content/catalogue/catalogue.h"
#include "output/core/document_export.h"
#include "output/core/export_file.h"
#include "rtf/rtf_document.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocument>

namespace pelvano::tool {

namespace {

// The parsed command line; format starts as RTF and parseExport replaces it with the format OUT's
// suffix picks.
struct ExportOptions {
    Invocation global;
    QString archive;
    QString name;
    QString out;
    output::ExportFormat format = output::ExportFormat::Rtf;
};

// Exactly three operands must follow the command word. For "export vukmd.dan 12 out.pdf" they
// become archive "vukmd.dan", name "12" and out "out.pdf", and the ".pdf" suffix picks the format;
// any other suffix is a usage problem.
std::variant<ExportOptions, UsageProblem> parseExport(const QStringList& arguments) {
    const qsizetype command = commandIndex(arguments);
    auto global = parseGlobalOptions(arguments);
    if (auto* problem = std::get_if<UsageProblem>(&global))
        return *problem;
    const QStringList operands = arguments.mid(command + 1);
    if (operands.size() != 3)
        return UsageProblem{QStringLiteral("Wrong number of arguments for export.")};
    const auto format = output::formatOfSuffix(operands.at(2));
    if (!format)
        return UsageProblem{QStringLiteral("OUT must end in .rtf or .pdf.")};
    return ExportOptions{std::get<Invocation>(global), operands.at(0), operands.at(1),
                         operands.at(2), *format};
}

// The list header a window shows above this archive: its catalogue row's, else none.
QString catalogueHeader(const QString& archivePath) {
    // Only the file name is looked up, so the folders in the archive's path make no difference.
    const QString name = QFileInfo(archivePath).fileName();
    // The first section whose catalogue lists the archive gives the header.
    for (const content::Section section : content::kReadingSections) {
        if (const content::CategoryDescriptor* row = content::categoryByArchive(section, name))
            return row->headerText();
    }
    return {};
}

// Settings that fail to load give an empty banner rather than failing the export.
QString bannerText(const Invocation& global) {
    const auto settings = content::InstallSettings::load(libraryFolder(global));
    return settings ? settings->bannerTextWithPhone() : QString();
}

ExitStatus exportEntry(const ExportOptions& options) {
    QString problem;
    // The password is resolved before the archive is opened, so a missing password is reported as
    // a usage error without touching the file.
    const auto password = resolvePassword(options.global, &problem);
    if (!password) {
        printError(problem);
        return UsageError;
    }
    const auto archive = openArchive(options.archive, false);
    if (!archive)
        return Failure;
    const std::optional<QByteArray> data = archive->extractEntry(options.name, *password);
    QTextDocument document;
    // An absent entry, a wrong password and damaged RTF all end in this one message, because the
    // extraction yields nothing without a reason.
    if (!data || !rtf::readDocument(*data, document)) {
        printError(QStringLiteral("Could not read \"%1\" from \"%2\": absent, wrong password or "
                                  "damaged.")
                       .arg(options.name, QFileInfo(options.archive).fileName()));
        return Failure;
    }
    const output::ReportFrame frame{
        .which = output::ReportTemplate::Full,
        .texts = output::reportTexts(catalogueHeader(options.archive), bannerText(options.global))};
    QString reason;
    if (!output::exportDocument(document, options.format, options.out, frame, &reason)) {
        printError(output::cannotCreateText(options.out, reason));
        return Failure;
    }
    return Success;
}

} // namespace

bool isExportCommand(int argc, char** argv) {
    return invokesCommand(argumentList(argc, argv), QLatin1StringView("export"));
}

ExitStatus runExport(int argc, char** argv) {
    // Only an unset or empty variable is replaced, and this happens before the application is
    // constructed, because the platform plugin is chosen at construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const auto parsed = parseExport(application.arguments().mid(1));
    if (const auto* problem = std::get_if<UsageProblem>(&parsed)) {
        printError(problem->message);
        printError(QStringLiteral("Try \"pelvano-dan --help\"."));
        return UsageError;
    }
    return exportEntry(std::get<ExportOptions>(parsed));
}

QString withExportUsage(const QString& usage) {
    return withCommandUsage(
        usage,
        u"\n  export ARCHIVE NAME OUT  the entry as RTF or as printed pages in PDF, by OUT's\n"
        u"                           suffix (.rtf, .pdf)");
}

} // namespace pelvano::tool
