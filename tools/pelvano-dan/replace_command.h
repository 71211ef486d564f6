#pragma once

#include <QString>

namespace pelvano::tool {

// "replace [--dry-run] [--first-row N] [--force] ARCHIVE... --list FILE" after the global
// options. It edits documents, which needs a QGuiApplication on the offscreen platform, so
// it is told apart before the tool makes its core application.
bool isReplaceCommand(int argc, char** argv);
int runReplace(int argc, char** argv);
// The usage text with the replace command among the others.
QString withReplaceUsage(QString usage);

} // namespace pelvano::tool
