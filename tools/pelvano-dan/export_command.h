#pragma once

#include "tool_output.h"

namespace pelvano::tool {

// "export ARCHIVE NAME OUT" after the global options: the entry as RTF or as the report's
// PDF pages, by OUT's suffix. Laying pages out needs fonts, so this command runs under a
// GUI application (offscreen unless QT_QPA_PLATFORM says otherwise) made here, before any
// other application object exists.
bool isExportCommand(int argc, char** argv);
ExitStatus runExport(int argc, char** argv);
// The usage text with the export command among the others.
QString withExportUsage(const QString& usage);

} // namespace pelvano::tool
