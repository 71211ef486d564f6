/*
 * The main menu window: a navigation page with one button for each command that has a button
 * number, and a menu bar built from the same command list. A two-panel status bar shows the
 * version text and the banner. Buttons and menu actions both emit `commandChosen` with their
 * command. `closed` is emitted only after a close has been accepted.
 */
#include "launcher.h"

#include "navigation_page.h"
#include "reading/window/panel_status_bar.h"
#include "reading/window/window_placement.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace pelvano::app {

namespace {

constexpr const char* kCaption = "Nivora Pelvano Programı - Ana Menü";
constexpr const char* kVersionPanelText = "  Nivora Pelvano 5.6   Günceleme :0";

// The captions are UTF-8 literals, and Latin-1 would garble the Turkish letters.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

Launcher::Launcher(const QString& bannerText, QWidget* parent)
    : QMainWindow(parent), statusBar_(new reading::PanelStatusBar({250, 50}, this)) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(text(kCaption));
    auto* page = new NavigationPage(bannerText, this);
    setCentralWidget(page);
    buildNavigationButtons(page);
    buildMenuBar();
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setPanelText(0, text(kVersionPanelText));
    statusBar_->setPanelText(1, bannerText);
    setStatusBar(statusBar_);
    // The window is sized from the client area plus the menu bar's height, so the client area
    // keeps its intended size.
    reading::placeOnScreen(*this, {kClientWidth, kClientHeight + menuBar()->sizeHint().height()});
}

void Launcher::closeEvent(QCloseEvent* event) {
    // The base handler runs first; a close that was ignored emits nothing.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void Launcher::buildMenuBar() {
    // A new menu is created whenever the menu title changes from one command to the next. Commands
    // sharing a menu must therefore be adjacent; a repeated title that is not adjacent makes a
    // second menu of the same name.
    QMenu* menu = nullptr;
    for (const LauncherCommand& command : launcherCommands()) {
        QAction* action = nullptr;
        // A command with no item text becomes an action directly on the menu bar.
        if (command.item == nullptr) {
            action = menuBar()->addAction(text(command.menu));
        } else {
            if (menu == nullptr || menu->title() != text(command.menu))
                menu = menuBar()->addMenu(text(command.menu));
            action = menu->addAction(text(command.item));
        }
        action->setEnabled(command.enabled);
        if (command.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
        connect(action, &QAction::triggered, this,
                [this, &command] { emit commandChosen(command); });
    }
}

void Launcher::buildNavigationButtons(NavigationPage* page) {
    std::vector<const LauncherCommand*> withButtons;
    // Only commands with a positive button number get a button.
    for (const LauncherCommand& command : launcherCommands()) {
        if (command.button > 0)
            withButtons.push_back(&command);
    }
    // Buttons are placed in order of their button number, not their order in the list.
    std::ranges::sort(withButtons, {}, &LauncherCommand::button);
    for (const LauncherCommand* command : withButtons) {
        auto* button = new QPushButton(text(command->buttonCaption), page);
        button->setObjectName(QStringLiteral("JvNavPanelButton%1").arg(command->button));
        button->setToolTip(text(command->hint));
        button->setEnabled(command->enabled);
        // Enter presses a focused button as Space does.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this,
                [this, command] { emit commandChosen(*command); });
        page->addButton(button);
    }
}

} // namespace pelvano::app
