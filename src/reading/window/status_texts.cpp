/*
 * Builds status bar texts from the install settings: the banner with a category row, the banner
 * with the telephone and version for a new window, and the message for an archive that cannot be
 * opened, with its name quoted.
 */
#include "status_texts.h"

#include "content/install/program_version.h"

namespace pelvano::reading {

QString categoryStatusText(const content::InstallSettings& settings,
                           const content::CategoryDescriptor& row) {
    return settings.bannerText() + QStringLiteral("   -   ") + row.statusText();
}

QString windowStartStatusText(const content::InstallSettings& settings) {
    return settings.bannerTextWithPhone() + QLatin1Char(' ') +
           QString::fromUtf8(content::kVersionText);
}

QString couldNotOpenText(const QString& archiveName) {
    return QStringLiteral("Could not open \"%1\"!").arg(archiveName);
}

} // namespace pelvano::reading
