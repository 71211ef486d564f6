#pragma once

#include <QString>

namespace pelvano::browser {

inline constexpr int kHintDisplayMs = 90000;

// From now on for the whole run: hints stay up to 90 seconds on an aqua background.
// Installing twice changes nothing.
void applyApplicationHintSettings();

// A hint text whose carriage returns start new lines.
QString hintText(const char* text);

} // namespace pelvano::browser
