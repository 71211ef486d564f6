#pragma once

#include "update_report.h"

#include <QString>

namespace pelvano::update {

inline constexpr const char* kCompletedText = "Yenileme Tamamlandı";

// The run's closing message: "Yenileme Tamamlandı" only when the run is clean; otherwise why
// it ended or how many files failed.
QString summaryText(const RunReport& report);
// The counts a reader wants first: archives updated, already up to date and failed (said
// plainly when every archive was already up to date), the documents added, removed and
// changed, and each failed archive with its reason.
QString overviewText(const RunReport& report);
// One line per file in list order: its sizes and what happened to it.
QString fileLines(const RunReport& report);
// For each updated archive, under its category header, the titles added, removed or changed.
// Empty when no archive was updated.
QString changesText(const RunReport& report);
// Summary, overview, changes, then the address and the file lines, as the window, the log
// and the command-line tool show a run.
QString reportText(const RunReport& report);

} // namespace pelvano::update
