#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A synthetic category archive for a benchmark: ENTRIES documents of about ENTRY_SIZE bytes,
// always the same ones, written by the built pelvano-dan (PELVANO_DAN, defined by the
// benchmark's target) under a throwaway password.
inline bool writeBenchCorpus(const QString& path, int entries, int entrySize,
                             const QString& password) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PELVANO_PASSWORD"), password);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(PELVANO_DAN),
               {QStringLiteral("corpus"), path, QStringLiteral("--entries"),
                QString::number(entries), QStringLiteral("--size"), QString::number(entrySize),
                QStringLiteral("--seed"), QStringLiteral("2026")});
    return tool.waitForFinished(-1) && tool.exitCode() == 0;
}
