/*
 * Owns everything one run needs and creates it in start(): install settings, launcher and about
 * box, the single-instance lock, the command handlers, the shell, and the library index. start
 * returns an exit status only when the run must end before the message loop. Otherwise main enters
 * exec and the objects live until Program is destroyed. The settings and replace-list dialogs are
 * built lazily on first request. Members are declared so that shell_ is destroyed first, before
 * the objects it refers to.
 */
#include "program.h"

#include "about_box.h"
#include "content/install/program_folder.h"
#include "launcher.h"
#include "log.h"
#include "maintenance/window/editor_commands.h"
#include "maintenance/window/replace_feature.h"
#include "maintenance/window/replace_list_dialog.h"
#include "output/mail/mail_client.h"
#include "output/window/output_commands.h"
#include "reading/window/panel_status_bar.h"
#include "reading/window/window_access.h"
#include "search/index/index_keeper.h"
#include "search/index/index_location.h"
#include "settings/settings_dialog.h"
#include "shell.h"
#include "single_instance.h"
#include "startup_messages.h"

#include <QTimer>

#include <chrono>

namespace pelvano::app {

namespace {

// One second gives the launcher time for its first paint before the index refresh begins.
constexpr std::chrono::milliseconds kIndexStartDelay{1000};

} // namespace

Program::Program(dialogs::UserDialogs& dialogs, SectionWindowFactory& windows)
    : dialogs_(dialogs), windows_(windows) {}

Program::~Program() = default;

std::optional<int> Program::start(const QStringList& arguments, const QString& executableFolder,
                                  const QString& lockFolder) {
    // A settings load failure ends the run with status 1 after telling the user why. Every later
    // step dereferences settings_, so nothing may run before this check.
    programFolder_ = content::resolveProgramFolder(arguments, executableFolder);
    QString error;
    settings_ = content::InstallSettings::load(programFolder_, &error);
    if (!settings_) {
        tellBeforeExit(dialogs_, settingsMissingText(error));
        return 1;
    }
    // The launcher and about box are made before the lock check. When another run holds the lock
    // they are destroyed unshown, and the status is 0.
    launcher_ = std::make_unique<Launcher>(settings_->bannerText());
    aboutBox_ = std::make_unique<AboutBox>(*settings_);

    instance_ = std::make_unique<SingleInstance>(lockFolder);
    switch (instance_->acquire()) {
    case SingleInstance::Outcome::Acquired:
        break;
    case SingleInstance::Outcome::HeldElsewhere:
        tellBeforeExit(dialogs_, QString::fromUtf8(kAlreadyRunningText));
        return 0;
    // Without a lock file the run continues, but a second copy could start alongside it.
    case SingleInstance::Outcome::Unavailable:
        qCWarning(lcApp) << "No lock file can be made in" << lockFolder
                         << "- a second run cannot be detected";
        break;
    }

    // These lambdas dereference shell_, which is created further down. They run only when a window
    // issues the command, and every window comes from that shell.
    commandHandlers_.add(reading::WindowCommand::Settings, [this](reading::WindowAccess& window) {
        shell_->showSettings(window.section());
    });
    replace_ = std::make_unique<maintenance::ReplaceFeature>(
        maintenance::RunSettings{programFolder_, &*settings_});
    replace_->addTo(commandHandlers_);
    commandHandlers_.add(
        reading::WindowCommand::ReplaceList,
        [this](reading::WindowAccess& window) { replaceListDialog()->showFor(window.section()); });
    mail_ = std::make_unique<output::MailClient>();
    output::addOutputCommands(
        commandHandlers_,
        {.settings = &*settings_, .mail = mail_.get(), .openHelp = [this] { shell_->openHelp(); }});
    maintenance::addEditorCommands(commandHandlers_, programFolder_, *settings_);

    // The shell copies this context and adds itself as the navigator. Handlers and notices are
    // shared by pointer, so every window reaches the same ones.
    reading::SectionContext context{programFolder_, &*settings_, nullptr, &dialogs_};
    context.commands = &commandHandlers_;
    context.notices = &notices_;
    shell_ = std::make_unique<Shell>(*launcher_, *aboutBox_, windows_, context);
    shell_->setAppearance([this] { return settingsDialog(); });
    startLibraryIndex();
    launcher_->show();
    return std::nullopt;
}

settings::SettingsDialog* Program::settingsDialog() {
    // The dialog returns null before start has loaded settings, or after loading failed.
    if (!settingsDialog_ && settings_) {
        settingsDialog_ = std::make_unique<settings::SettingsDialog>(
            programFolder_, dialogs_,
            [this](content::Section section) -> std::optional<reading::ColourTargets> {
                // Colour targets come only from the section's window when it is the one on screen.
                // Otherwise the dialog receives nullopt. The dynamic_cast is needed because the
                // shell hands out plain QWidget pointers.
                auto* window = dynamic_cast<reading::WindowAccess*>(
                    shell_ ? shell_->openWindow(section) : nullptr);
                return window ? std::optional(window->colourTargets()) : std::nullopt;
            });
    }
    return settingsDialog_.get();
}

maintenance::ReplaceListDialog* Program::replaceListDialog() {
    // This stays null until start has created the replace feature.
    if (!replaceListDialog_ && replace_)
        replaceListDialog_ = std::make_unique<maintenance::ReplaceListDialog>(dialogs_, *replace_);
    return replaceListDialog_.get();
}

// The index is brought up to date behind the launcher: its progress and, once, why it could
// not be written take the launcher's banner panel while they last.
void Program::startLibraryIndex() {
    index_ = std::make_unique<search::index::IndexKeeper>(
        search::index::IndexFile{search::index::indexFolder(), programFolder_}, *settings_);
    shell_->setLibraryIndex(index_.get());
    reading::PanelStatusBar* status = launcher_->panelStatusBar();
    const QString banner = settings_->bannerText();
    // The status bar is the connection's context, so the link drops if the bar goes first. An
    // empty progress text puts the banner back into panel 1.
    QObject::connect(index_.get(), &search::index::IndexKeeper::progressed, status,
                     [status, banner](const QString& text) {
                         status->setPanelText(1, text.isEmpty() ? banner : text);
                     });
    QObject::connect(index_.get(), &search::index::IndexKeeper::failed, status,
                     [status](const QString& message) {
                         qCWarning(lcApp).noquote() << message;
                         status->setPanelText(1, message);
                     });
    // The first refresh waits until the launcher is up, rather than compete with its first
    // paint for the processor; searches meanwhile scan what the index does not hold fresh.
    QTimer::singleShot(kIndexStartDelay, index_.get(), &search::index::IndexKeeper::start);
}

} // namespace pelvano::app
