#pragma once

#include "maintenance/core/entry_edit.h"
#include "maintenance/core/replace_engine.h"
#include "maintenance/core/replace_run.h"

#include <QString>

namespace pelvano::maintenance {

// The messages of a bulk replacement in a window.
QString unsavedViewerText();
QString notWholeNumberText(const QString& text);
QString fontSizeTooSmallText(const QString& text);
QString runBusyText();
QString stopOnCloseQuestion();
QString stoppedText();

// Asked before writing: first, when the run reformats, how many documents it reformats and
// how to avoid that; then what will change, and by name what will be left as it is.
QString runQuestion(const EditRequest& request, const RunPlan& plan);
// Told when the dry run found nothing to change.
QString nothingToChangeText(const RunPlan& plan);
// Told once the write has ended.
QString runSummary(const RunPlan& plan, const RunOutcome& outcome);

} // namespace pelvano::maintenance
