/*
 * Builds the working-files window's menu bar from a fixed table in which each row names a menu, an
 * item and the kind of command it runs. Rows with the same menu title land in one menu, which is
 * created on first use and found again by its text. Navigation rows call the handlers' navigate
 * function with the row's action and target section, and the exit row closes the window. Hidden
 * rows are created and then hidden, and the delete row hands its menu to the command binder, which
 * fills it with the FileMenu commands.
 */
#include "working_files_menus.h"

#include "reading/window/command_binder.h"

#include <QMenu>
#include <QMenuBar>

namespace pelvano::collections {
namespace {

using content::NavigationAction;
using content::Section;

enum class Command { Navigate, CloseWindow, DeleteFile, Hidden };

// item == nullptr: the menu title itself is the command.
struct MenuItem {
    const char* menu;
    const char* item;
    Command command;
    // These defaults let rows that don't navigate leave out action and target; a navigation row
    // that gives no target gets WorkingFiles.
    NavigationAction action = NavigationAction::ReturnToLauncher;
    Section target = Section::WorkingFiles;
};

// clang-format off
const MenuItem kMenuItems[] = {
    {"   Diğer Bölümler       ", "Ana Menü'ye Dön", Command::Navigate, NavigationAction::ReturnToLauncher},
    {"   Diğer Bölümler       ", "Vergi Mevzuatı", Command::Navigate, NavigationAction::SwitchSection, Section::Tax},
    {"   Diğer Bölümler       ", "Sosyal Güvenlik", Command::Navigate, NavigationAction::SwitchSection, Section::SocialSecurity},
    {"   Diğer Bölümler       ", "Şirketler Hukuku", Command::Navigate, NavigationAction::SwitchSection, Section::CompanyLaw},
    {"   Diğer Bölümler       ", "Mali Müşavir", Command::Navigate, NavigationAction::SwitchSection, Section::Accountancy},
    {"   Diğer Bölümler       ", "Devlet Kurumları", Command::Hidden},
    {"   Diğer Bölümler       ", "Programdan Çık", Command::CloseWindow},
    {"  Yardım      ", "Yardım", Command::Navigate, NavigationAction::OpenHelp},
    {"  Yardım      ", "Hakkında", Command::Navigate, NavigationAction::ShowAbout},
    {"  Dosya Sil         ", "", Command::DeleteFile},
    {"  Çıkış     ", nullptr, Command::Navigate, NavigationAction::ReturnToLauncher},
};
// clang-format on

QMenu* menuTitled(QMenuBar& bar, const QString& title) {
    // Titles are matched by exact text, so the padded titles in the table must be spelled
    // identically for rows to share a menu.
    for (QAction* action : bar.actions()) {
        if (action->menu() != nullptr && action->text() == title)
            return action->menu();
    }
    return bar.addMenu(title);
}

void bind(QAction* action, const MenuItem& item, const WorkingFilesMenuHandlers& handlers) {
    switch (item.command) {
    case Command::Navigate:
        // navigate is copied into the lambda, so the handlers struct does not need to outlive the
        // menus.
        QObject::connect(action, &QAction::triggered, action, [navigate = handlers.navigate, item] {
            navigate(item.action, item.target);
        });
        return;
    case Command::CloseWindow:
        QObject::connect(action, &QAction::triggered, action, handlers.closeWindow);
        return;
    // DeleteFile rows are handled in buildWorkingFilesMenus and never come here.
    case Command::DeleteFile:
        return;
    case Command::Hidden:
        action->setVisible(false);
        return;
    }
}

} // namespace

void buildWorkingFilesMenus(QMenuBar& bar, const WorkingFilesMenuHandlers& handlers) {
    for (const MenuItem& item : kMenuItems) {
        const QString menu = QString::fromUtf8(item.menu);
        if (item.command == Command::DeleteFile) {
            // The delete row's empty item text is not used. The binder adds its FileMenu commands
            // to this menu, which requires handlers.commands to be set.
            handlers.commands->addAll(reading::CommandPlace::FileMenu, menuTitled(bar, menu));
            continue;
        }
        // A null item puts the title straight on the bar as an action; for example, "Çıkış"
        // returns to the launcher.
        QAction* action = item.item == nullptr
                              ? bar.addAction(menu)
                              : menuTitled(bar, menu)->addAction(QString::fromUtf8(item.item));
        bind(action, item, handlers);
    }
}

} // namespace pelvano::collections
