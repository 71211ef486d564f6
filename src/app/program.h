#pragma once

#include "content/catalogue/section.h"
#include "content/install/install_settings.h"
#include "reading/window/command_handlers.h"
#include "reading/window/run_notices.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace pelvano::dialogs {
class UserDialogs;
}

namespace pelvano::maintenance {
class ReplaceFeature;
class ReplaceListDialog;
} // namespace pelvano::maintenance

namespace pelvano::output {
class MailClient;
}

namespace pelvano::settings {
class SettingsDialog;
}

namespace pelvano::search::index {
class IndexKeeper;
}

namespace pelvano::app {

class AboutBox;
class Launcher;
class SectionWindowFactory;
class Shell;
class SingleInstance;

// Everything that lives for one run of the program, created by the start-up steps in order.
class Program {
public:
    Program(dialogs::UserDialogs& dialogs, SectionWindowFactory& windows);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the start-up steps and shows the launcher. Returns the exit status when the
    // program must end before its message loop: 1 without installation settings, 0 when
    // another run holds the lock in `lockFolder`.
    std::optional<int> start(const QStringList& arguments, const QString& executableFolder,
                             const QString& lockFolder);

    Launcher* launcher() const { return launcher_.get(); }
    Shell* shell() const { return shell_.get(); }
    // Made when first needed, so that the launcher comes up without waiting for them.
    settings::SettingsDialog* settingsDialog();
    maintenance::ReplaceListDialog* replaceListDialog();
    search::index::IndexKeeper* libraryIndex() const { return index_.get(); }

private:
    void startLibraryIndex();

    dialogs::UserDialogs& dialogs_;
    SectionWindowFactory& windows_;
    QString programFolder_;
    std::optional<content::InstallSettings> settings_;
    reading::RunNotices notices_;
    std::unique_ptr<Launcher> launcher_;
    std::unique_ptr<AboutBox> aboutBox_;
    std::unique_ptr<SingleInstance> instance_;
    // The handlers of the commands the program's features bring into the windows.
    reading::CommandHandlers commandHandlers_;
    // Keeps the mails' attachments until the program ends.
    std::unique_ptr<output::MailClient> mail_;
    std::unique_ptr<settings::SettingsDialog> settingsDialog_;
    // The bulk replacement; its list runs in the open window of the section that last showed it.
    std::unique_ptr<maintenance::ReplaceFeature> replace_;
    std::unique_ptr<maintenance::ReplaceListDialog> replaceListDialog_;
    // The whole-library index, refreshed in the background while the program runs.
    std::unique_ptr<search::index::IndexKeeper> index_;
    std::unique_ptr<Shell> shell_;
};

} // namespace pelvano::app
