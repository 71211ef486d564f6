#pragma once

#include "tool_output.h"

#include <QStringList>

namespace pelvano::tool {

// "search --all [--or] [--section tax|company|social|profession] TEXT" after the global
// options: every indexed archive of the library at once.
bool isLibrarySearchCommand(const QStringList& arguments);
ExitStatus runLibrarySearch(const QStringList& arguments);
// The usage text with the whole-library search among the commands.
QString withLibrarySearchUsage(const QString& usage);

} // namespace pelvano::tool
