#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace pelvano::tool {

enum ExitStatus { Success = 0, Failure = 1, UsageError = 2 };

// Data on standard output, unchanged.
bool writeOutput(const QByteArray& bytes);
// One line of UTF-8 on standard error; control characters in it (from a title, a file name
// or a reason) are written as escapes.
void printError(const QString& message);
// A title or other text from a file as one line of UTF-8 for standard output, its control
// characters written as escapes.
QByteArray outputLine(const QString& text);
// A Qt message handler: the libraries' log lines, in Qt's format, escaped like printError's.
void printLogMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

} // namespace pelvano::tool
