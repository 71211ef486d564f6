/*
 * Moves the user between the launcher and one section window at a time, and dispatches launcher
 * commands through run. openSection closes the current window quietly, creates a new one tagged
 * with an increasing opening number, and hides the launcher. The window's closed callback brings
 * the launcher back only for the latest opening, and only when no quiet close is under way. Help,
 * search and about are kept once and reused. Update windows are made anew on each call. All
 * windows still alive when the shell is destroyed are deleted with it.
 */
#include "shell.h"

#include "dialogs/user_dialogs.h"
#include "help_window.h"
#include "launcher.h"
#include "reading/window/window_placement.h"
#include "search/window/found_document.h"
#include "search/window/library_search_window.h"
#include "section_window_factory.h"
#include "settings/settings_dialog.h"
#include "update/window/update_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>

namespace pelvano::app {

Shell::Shell(Launcher& launcher, QDialog& aboutBox, SectionWindowFactory& windows,
             const reading::SectionContext& context, QObject* parent)
    : QObject(parent), launcher_(launcher), aboutBox_(aboutBox), windows_(windows),
      context_(context) {
    // The shell fills in its copy of the context, so every window created afterwards gets this
    // shell as its navigator and the shared editor marks.
    context_.navigator = this;
    context_.editorMarks = &editorMarks_;
    // The launcher hides while a section window is open, so the last visible window going
    // away must not end the program: the launcher's closing does, and nothing else. A quit
    // lock released while no window is visible would end it too (between a section window's
    // close and the launcher's show), so quit locks are switched off as well.
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setQuitLockEnabled(false);
    connect(&launcher_, &Launcher::closed, this, [] { QCoreApplication::exit(0); });
    connect(&launcher_, &Launcher::commandChosen, this, &Shell::run);
}

Shell::~Shell() {
    // A QPointer is null for windows already deleted, and deleting null does nothing.
    for (const QPointer<QWidget>& window : opened_)
        delete window.data();
}

void Shell::run(const LauncherCommand& command) {
    switch (command.action) {
    case LauncherAction::OpenSection:
        openSection(command.section);
        return;
    case LauncherAction::ExitProgram:
        exitProgram();
        return;
    case LauncherAction::ShowAbout:
        showAbout();
        return;
    case LauncherAction::OpenHelp:
        openHelp();
        return;
    case LauncherAction::OpenUpdateWindow:
        openUpdateWindow();
        return;
    case LauncherAction::OpenLibrarySearch:
        // From the launcher, the search always opens with an empty query.
        openLibrarySearch({});
        return;
    }
}

void Shell::openSection(content::Section section) {
    // If the open window refuses to close, its section stays on screen and no new window is made.
    if (!closeSectionWindowQuietly())
        return;
    // openings_ is pre-incremented, so the first window gets 1. The value 0 never matches a live
    // opening.
    const quint64 opening = ++openings_;
    QWidget* window =
        windows_.create(section, context_, [this, opening] { sectionWindowClosed(opening); });
    // Deleted windows are pruned here so that opened_ does not grow across repeated openings.
    std::erase_if(opened_, [](const QPointer<QWidget>& old) { return old.isNull(); });
    opened_.emplace_back(window);
    current_ = window;
    currentSection_ = section;
    currentOpening_ = opening;
    // A window manager maximises the window; without one this geometry is what shows, and it
    // is what the window is restored to.
    if (const QScreen* screen = launcher_.screen())
        reading::placeOnScreen(*window, screen->availableGeometry().size(), screen);
    window->showMaximized();
    launcher_.hide();
    if (appearance_)
        appearance_()->applySectionColours(section);
}

void Shell::returnToLauncher() {
    // When the window refuses to close, the launcher stays hidden. Otherwise its closed callback
    // may show the launcher as well, and showing it twice does no harm.
    if (current_ && !current_->close())
        return;
    launcher_.show();
}

void Shell::switchSection(content::Section section) {
    openSection(section);
}

void Shell::exitProgram() {
    // Closing the launcher emits closed, which exits with status 0.
    if (closeSectionWindowQuietly())
        launcher_.close();
}

void Shell::openHelp() {
    const QString path =
        QDir(context_.programFolder).filePath(QString::fromLatin1(HelpWindow::kHelpFileName));
    // The help window is made once and centred on the screen of the window active at that moment.
    // The file is reloaded on every call.
    if (!help_) {
        help_ = std::make_unique<HelpWindow>();
        reading::centreOnScreen(*help_, activeWindow()->screen());
    }
    if (!help_->load(path)) {
        context_.dialogs->inform(
            activeWindow(),
            QStringLiteral("Yardım dosyası bulunamadı: %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    help_->showContents();
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void Shell::showAbout() {
    aboutBox_.exec();
}

void Shell::showSettings(content::Section section) {
    if (appearance_)
        appearance_()->showFor(section);
}

void Shell::openLibrarySearch(const QString& text) {
    if (!libraryIndex_)
        return;
    // The search window is made and connected once. Later calls only show it again with the new
    // query.
    if (!librarySearch_) {
        librarySearch_ = std::make_unique<search::LibrarySearchWindow>(*libraryIndex_);
        connect(librarySearch_.get(), &search::LibrarySearchWindow::documentChosen, this,
                &Shell::showFound);
    }
    librarySearch_->showWithQuery(text);
}

void Shell::showFound(const search::FoundDocument& document) {
    // The start page is every section's first page: the tax window shows it on opening.
    const content::Section section = document.section.value_or(content::Section::Tax);
    QWidget* window = openWindow(section);
    // A hit without a section reopens the tax window, even if it is already on screen, so that it
    // shows its start page. A hit for a section that is not on screen opens that section.
    if (!window || !document.section) {
        openSection(section);
        window = openWindow(section);
    }
    if (!window)
        return; // the open window refused to close
    if (document.section)
        windows_.showFound(*window, document);
    window->raise();
    window->activateWindow();
}

QWidget* Shell::openWindow(content::Section section) const {
    return current_ && currentSection_ == section ? current_.data() : nullptr;
}

void Shell::openUpdateWindow() {
    QString error;
    auto request = update::makeUpdateRequest(context_.programFolder, *context_.settings, &error);
    auto* window =
        new update::UpdateWindow(std::move(request), error, *context_.settings, *context_.dialogs);
    // Tracked so that the destructor deletes it if it is still open when the shell ends.
    opened_.emplace_back(window);
    connect(window, &update::UpdateWindow::closeRequested, this, [this, window] {
        window->deleteLater();
        launcher_.setEnabled(true);
    });
    // The window is centred on the launcher, and the launcher stays disabled until closeRequested
    // re-enables it.
    window->move(launcher_.frameGeometry().center() - window->rect().center());
    launcher_.setEnabled(false);
    window->show();
}

bool Shell::closeSectionWindowQuietly() {
    if (!current_)
        return true;
    // While the flag is set, a closed callback that runs during close() does not show the
    // launcher. The previous value is restored on return.
    const QScopedValueRollback keepHidden(launcherStaysHidden_, true);
    if (!current_->close())
        return false;
    // close() schedules deletion rather than deleting at once, so the pointer is cleared by hand
    // here.
    current_ = nullptr;
    return true;
}

void Shell::sectionWindowClosed(quint64 opening) {
    // A late close from an older window is ignored. For example, if window 3 reports after window
    // 4 has opened, 3 ≠ 4 and the launcher stays hidden.
    if (opening != currentOpening_)
        return;
    current_ = nullptr;
    currentOpening_ = 0;
    if (!launcherStaysHidden_)
        launcher_.show();
}

QWidget* Shell::activeWindow() const {
    // Dialogs are parented to the section window on screen, or to the launcher when no section
    // window is open.
    return current_ ? current_.data() : static_cast<QWidget*>(&launcher_);
}

} // namespace pelvano::app
