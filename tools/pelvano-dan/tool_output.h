#pragma once

#include <QByteArray>
#include <QString>

namespace pelvano::tool {

enum ExitStatus { Success = 0, Failure = 1, UsageError = 2 };

// Data on standard output, unchanged.
bool writeOutput(const QByteArray& bytes);
// One line of UTF-8 on standard error.
void printError(const QString& message);

} // namespace pelvano::tool
