#include "tool_process.h"

#include <QProcess>
#include <QProcessEnvironment>

ToolRun runTool(const ToolCall& call) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PELVANO_PASSWORD"));
    environment.remove(QStringLiteral("PELVANO_LIBRARY"));
    for (auto it = call.environment.begin(); it != call.environment.end(); ++it)
        environment.insert(it.key(), it.value());
    QProcess process;
    process.setProcessEnvironment(environment);
    if (call.childSetup)
        process.setChildProcessModifier(call.childSetup);
    if (!call.workingFolder.isEmpty())
        process.setWorkingDirectory(call.workingFolder);
    process.start(qEnvironmentVariable("PELVANO_DAN"), call.arguments);
    process.write(call.standardInput);
    process.closeWriteChannel();
    ToolRun run;
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.standardOutput = process.readAllStandardOutput();
    run.standardError = process.readAllStandardError();
    return run;
}
