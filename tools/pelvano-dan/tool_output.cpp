/*
 * Sends bytes to standard output and escaped single lines to standard error. writeOutput succeeds
 * only when every byte is written and the flush succeeds. printError ignores the result of its
 * write.
 */
#include "tool_output.h"

#include "content/archive/entry_name.h"

#include <cstdio>

namespace pelvano::tool {

bool writeOutput(const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) ==
               size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

QByteArray outputLine(const QString& text) {
    return content::escapeControlCharacters(text).toUtf8() + '\n';
}

void printError(const QString& message) {
    const QByteArray line = outputLine(message);
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

// Qt log lines pass through printError, so they are escaped and end in a newline.
void printLogMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    printError(qFormatLogMessage(type, context, message));
}

} // namespace pelvano::tool
