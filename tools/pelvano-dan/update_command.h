#pragma once

#include <QStringList>

namespace pelvano::tool {

// Exit status of "update --check" when the server holds a different copy of some archive.
inline constexpr int kUpdateDifferences = 3;

// "[--library DIR] update [--check] [--timeout S]": the command line is read here as a whole,
// since update has options of its own after the command word.
bool isUpdateCommand(const QStringList& arguments);
// Runs the update of the library (as the program's window does: same checks, lock and log)
// and prints the report. 0 up to date or updated, 1 any failure, 2 usage, 3 differences found
// by --check. SIGINT and SIGTERM stop the run, leaving the file being fetched as it was.
int runUpdate(const QStringList& arguments);
QString withUpdateUsage(QString usage);

} // namespace pelvano::tool
