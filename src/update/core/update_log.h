#pragma once

#include <QDateTime>
#include <QString>

namespace pelvano::update {

inline constexpr const char* kUpdateLogName = "guncelleme.log";
inline constexpr int kLoggedRuns = 20;
// The log never grows past this: older runs go first, a single longer run is cut.
inline constexpr qint64 kMaxLogBytes = qint64(1) << 20;

// Adds a run's report to guncelleme.log in the program folder, keeping the last kLoggedRuns
// runs within kMaxLogBytes. Only a regular file (or a link to one) is read and replaced: a
// FIFO, device or directory in its place is left as it is and the run is not logged. The file
// is replaced atomically, so a failed write leaves the old log whole; the temporary copies of
// killed writers are removed first. For the holder of the folder's update lock only.
bool appendRunToLog(const QString& programFolder, const QDateTime& when, const QString& text,
                    QString* error);

} // namespace pelvano::update
