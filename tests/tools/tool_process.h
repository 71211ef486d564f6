#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// One run of the built pelvano-dan (its path is in PELVANO_DAN), with neither
// PELVANO_PASSWORD nor PELVANO_LIBRARY set unless given.
struct ToolRun {
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

struct ToolCall {
    QStringList arguments = {};
    QMap<QString, QString> environment = {};
    QString workingFolder = {};
    QByteArray standardInput = {};
    // Runs in the child before the tool starts (limits, signal dispositions, user).
    std::function<void()> childSetup = {};
};

ToolRun runTool(const ToolCall& call);
