#pragma once

#include "update/update_report.h"

#include <QString>

namespace pelvano::update {

inline constexpr const char* kCompletedText = "Yenileme Tamamlandı";

// The run's closing message: "Yenileme Tamamlandı" only when the run is clean; otherwise why
// it ended or how many files failed.
QString summaryText(const RunReport& report);
// One line per file in list order: its sizes and what happened to it.
QString fileLines(const RunReport& report);
// For each updated archive, under its category header, the titles added, removed or changed.
// Empty when no archive was updated.
QString changesText(const RunReport& report);
// Summary, file lines and changes, as the log and the command-line tool show a run.
QString reportText(const RunReport& report);

} // namespace pelvano::update
