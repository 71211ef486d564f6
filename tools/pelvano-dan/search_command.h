#pragma once

#include "tool_output.h"

#include <QStringList>

namespace pelvano::tool {

// "search [--or] ARCHIVE TEXT" after the global options. The command line is read here as a
// whole, since search has an option of its own after the command word.
bool isSearchCommand(const QStringList& arguments);
ExitStatus runSearch(const QStringList& arguments);
// The usage text with the search command among the others.
QString withSearchUsage(const QString& usage);

} // namespace pelvano::tool
