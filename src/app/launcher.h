#pragma once

#include "app/launcher_commands.h"

#include <QMainWindow>

namespace pelvano::reading {
class PanelStatusBar;
} // namespace pelvano::reading

namespace pelvano::app {

class NavigationPage;

// The main menu window TForm2: navigation buttons, menu bar and status bar built from the
// launcher command table. It only reports the chosen command; the shell carries it out.
class Launcher final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 700;
    static constexpr int kClientHeight = 259;

    explicit Launcher(const QString& bannerText, QWidget* parent = nullptr);
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    reading::PanelStatusBar* panelStatusBar() const { return statusBar_; }

signals:
    void commandChosen(const pelvano::app::LauncherCommand& command);
    // The window has been closed: the program ends with it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenuBar();
    void buildNavigationButtons(NavigationPage* page);

    reading::PanelStatusBar* statusBar_;
};

} // namespace pelvano::app
