/*
 * Finds the library folder and the archive password for a command. A --password role reads the
 * password from the library's install settings; without one the password comes from
 * PELVANO_PASSWORD, which must be non-empty and fit code page 1254 and is converted to that code
 * page's bytes.
 */
#include "password_source.h"

#include "content/codepage/codepage.h"
#include "content/install/program_folder.h"

#include <QDir>

namespace pelvano::tool {

namespace {

constexpr const char* kPasswordVariable = "PELVANO_PASSWORD";

// Writes the reason into problem, which must not be null, whenever it yields nothing.
std::optional<content::ArchivePassword> passwordFromEnvironment(QString* problem) {
    const QString text = qEnvironmentVariable(kPasswordVariable);
    if (text.isEmpty()) {
        *problem = QStringLiteral("No password: give --password start|tax|section to use the "
                                  "library's pelvano.ini, or set %1.")
                       .arg(QLatin1String(kPasswordVariable));
        return std::nullopt;
    }
    // Checked before the conversion, so a character the code page lacks is refused rather than
    // lost.
    if (!content::isCp1254(text)) {
        *problem = QStringLiteral("%1 holds characters outside code page 1254.")
                       .arg(QLatin1String(kPasswordVariable));
        return std::nullopt;
    }
    return content::ArchivePassword(content::toCp1254(text));
}

} // namespace

// The --library choice is passed on as a command line would give it, and the current folder is
// used for a relative path.
QString libraryFolder(const Invocation& invocation) {
    QStringList arguments;
    if (invocation.library)
        arguments << QStringLiteral("--library") << *invocation.library;
    return content::resolveProgramFolder(arguments, QDir::currentPath());
}

std::optional<content::ArchivePassword> resolvePassword(const Invocation& invocation,
                                                        QString* problem) {
    // A role takes precedence: the environment variable is then not read at all.
    if (!invocation.passwordRole)
        return passwordFromEnvironment(problem);
    const auto settings = content::InstallSettings::load(libraryFolder(invocation), problem);
    if (!settings)
        return std::nullopt;
    return settings->password(*invocation.passwordRole);
}

} // namespace pelvano::tool
