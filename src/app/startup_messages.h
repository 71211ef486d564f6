#pragma once

#include <QString>

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::app {

inline constexpr const char* kAlreadyRunningText = "Program zaten açık.";

// The message for settings that cannot be loaded; `reason` names what is missing.
QString settingsMissingText(const QString& reason);

// A message that ends the program before its first window: shown in a message box and
// also written to the standard error stream, so that a start from a terminal or a script
// learns why the program ended.
void tellBeforeExit(dialogs::UserDialogs& dialogs, const QString& text);

} // namespace pelvano::app
