#pragma once

#include "reading/window/navigator.h"

#include <QStringList>

namespace pelvano::testing {

// Records each navigation request as "switch TForm3", "launcher", "exit", "help", "about",
// "settings TForm1", "library search TEXT".
class RecordingNavigator final : public reading::Navigator {
public:
    QStringList calls;

    void returnToLauncher() override { calls << QStringLiteral("launcher"); }
    void switchSection(content::Section section) override;
    void exitProgram() override { calls << QStringLiteral("exit"); }
    void openHelp() override { calls << QStringLiteral("help"); }
    void showAbout() override { calls << QStringLiteral("about"); }
    void showSettings(content::Section section) override;
    void openLibrarySearch(const QString& text) override {
        calls << QStringLiteral("library search ") + text;
    }
};

} // namespace pelvano::testing
