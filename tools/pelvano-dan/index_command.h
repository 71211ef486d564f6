#pragma once

#include "arguments.h"
#include "tool_output.h"

#include <QString>

namespace pelvano::tool {

// "index [--rebuild] [--status]": brings the full-text index of the library up to date, or
// reads every archive anew, or prints each archive's state in the index.
ExitStatus runIndex(const Invocation& invocation);
// The usage text with the index command among the others.
QString withIndexUsage(const QString& usage);

} // namespace pelvano::tool
