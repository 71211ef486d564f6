#pragma once

#include <QDateTime>
#include <QString>

namespace pelvano::update {

inline constexpr const char* kUpdateLogName = "guncelleme.log";
inline constexpr int kLoggedRuns = 20;

// Adds a run's report to guncelleme.log in the program folder, keeping the last kLoggedRuns
// runs. The file is replaced atomically, so a failed write leaves the old log whole.
bool appendRunToLog(const QString& programFolder, const QDateTime& when, const QString& text,
                    QString* error);

} // namespace pelvano::update
