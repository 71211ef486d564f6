/*
 * Picks the installation folder from the arguments, the environment or the executable's folder,
 * and returns it absolute and cleaned.
 */
#include "program_folder.h"

#include <QDir>

namespace pelvano::content {

namespace {

QString absoluteFolder(const QString& folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

QString resolveProgramFolder(const QStringList& arguments, const QString& executableFolder) {
    const qsizetype option = arguments.indexOf(QStringLiteral("--library"));
    // A "--library" given last with no folder after it is ignored, and an empty PELVANO_LIBRARY
    // counts as unset.
    if (option >= 0 && option + 1 < arguments.size())
        return absoluteFolder(arguments.at(option + 1));
    const QString fromEnvironment = qEnvironmentVariable("PELVANO_LIBRARY");
    if (!fromEnvironment.isEmpty())
        return absoluteFolder(fromEnvironment);
    return absoluteFolder(executableFolder);
}

} // namespace pelvano::content
