#pragma once

#include "reading/window/navigator.h"

#include <QStringList>

namespace pelvano::testing {

// Records each navigation request as "switch TForm3", "launcher", "exit", "help", "about",
// "settings TForm1".
class RecordingNavigator final : public reading::Navigator {
public:
    QStringList calls;

    void ReturnToLauncher() override { calls << QStringLiteral("launcher"); }
    void SwitchSection(content::Section section) override;
    void ExitProgram() override { calls << QStringLiteral("exit"); }
    void OpenHelp() override { calls << QStringLiteral("help"); }
    void ShowAbout() override { calls << QStringLiteral("about"); }
    void ShowSettings(content::Section section) override;
};

} // namespace pelvano::testing
