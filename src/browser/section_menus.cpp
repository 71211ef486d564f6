/*
 * Fills a reading window's menu bar in a fixed order: the category menu from the catalogue, "Diğer
 * Bölümler", favourites, help, search history, the menu-bar commands, then close. Catalogue items
 * call the handlers' loadCategory, and navigation items call navigate with their action and
 * target. The command binder adds the favourites, history and menu-bar entries from the window's
 * command table, so handlers.commands must be set before building.
 */
#include "browser/section_menus.h"

#include "reading/window/command_binder.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace pelvano::browser {
namespace {

using content::NavigationAction;

// The object name is the handler's name without a trailing "Click": "Foo1Click" becomes "Foo1"
// (chop drops the five letters), and a name without that ending is kept as it is.
QString menuItemName(const char* handler) {
    QString name = QString::fromUtf8(handler);
    if (name.endsWith(QLatin1String("Click")))
        name.chop(5);
    return name;
}

void buildCategoryMenu(QMenuBar& bar, const SectionProfile& profile,
                       const SectionMenuHandlers& handlers) {
    QMenu* root = bar.addMenu(content::categoryMenuCaption(profile.section));
    QHash<QString, QMenu*> submenus; // by the captions leading to them
    for (const content::CategoryDescriptor& row : content::categories(profile.section)) {
        const QStringList path = row.menuCaptions();
        // A row without menu captions gets no menu item.
        if (path.isEmpty())
            continue;
        QMenu* menu = root;
        QString key;
        // Each level's key is every caption up to and including it, each followed by a newline, so
        // two submenus with the same caption under different parents stay apart. For the path
        // ["A","B","C"] the keys are "A\n" and "A\nB\n", and item C goes into the B submenu.
        for (qsizetype level = 0; level + 1 < path.size(); ++level) {
            key += path[level] + QLatin1Char('\n');
            QMenu*& submenu = submenus[key];
            if (!submenu)
                submenu = menu->addMenu(path[level]);
            menu = submenu;
        }
        QAction* action = menu->addAction(path.back());
        action->setObjectName(menuItemName(row.handler));
        // The lambda holds the row by reference, so the catalogue rows must live as long as the
        // bar; the connection ends when the bar is destroyed.
        QObject::connect(action, &QAction::triggered, &bar,
                         [load = handlers.loadCategory, &row] { load(row); });
    }
    if (profile.menus.categoryMenuEndsWithExit) {
        root->addSeparator();
        QAction* exit = root->addAction(QStringLiteral("Çıkış"));
        QObject::connect(exit, &QAction::triggered, &bar, [navigate = handlers.navigate] {
            navigate(NavigationAction::ExitProgram, {});
        });
    }
}

void addCommand(QMenu* menu, const MenuCommand& command, const SectionMenuHandlers& handlers) {
    QAction* action = menu->addAction(QString::fromUtf8(command.caption));
    QObject::connect(action, &QAction::triggered, menu, [command, navigate = handlers.navigate] {
        navigate(command.action, command.target);
    });
}

void buildFavouritesMenu(QMenuBar& bar, const SectionProfile& profile,
                         const SectionMenuHandlers& handlers) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(profile.menus.favourites));
    menu->menuAction()->setObjectName(QStringLiteral("Poplerlemler1"));
    handlers.commands->addAll(reading::CommandPlace::FavouritesMenu, menu);
}

void buildHelp(QMenuBar& bar, const MenuCaptions& menus, const SectionMenuHandlers& handlers) {
    const QString caption = QString::fromUtf8(menus.help);
    // Without help items the caption becomes a plain action on the bar itself that opens the help.
    if (menus.helpItems.empty()) {
        QAction* help = bar.addAction(caption);
        QObject::connect(help, &QAction::triggered, &bar, [navigate = handlers.navigate] {
            navigate(NavigationAction::OpenHelp, {});
        });
        return;
    }
    QMenu* menu = bar.addMenu(caption);
    for (const MenuCommand& command : menus.helpItems)
        addCommand(menu, command, handlers);
}

} // namespace

void buildSectionMenus(QMenuBar& bar, const SectionProfile& profile,
                       const SectionMenuHandlers& handlers) {
    const MenuCaptions& menus = profile.menus;
    buildCategoryMenu(bar, profile, handlers);

    QMenu* others = bar.addMenu(QStringLiteral("Diğer Bölümler"));
    for (const MenuCommand& command : menus.otherSections)
        addCommand(others, command, handlers);

    buildFavouritesMenu(bar, profile, handlers);
    buildHelp(bar, menus, handlers);

    QMenu* history = bar.addMenu(QString::fromUtf8(menus.searchHistory));
    const QList<QObject*> historyItems =
        handlers.commands->addAll(reading::CommandPlace::SearchHistoryMenu, history);
    // The history menu's title is enabled only when at least one item it received is enabled, so
    // it is disabled when it has no items. This is decided once, while building, and each item is
    // cast to QAction.
    history->menuAction()->setEnabled(std::ranges::any_of(historyItems, [](const QObject* item) {
        return static_cast<const QAction*>(item)->isEnabled();
    }));

    handlers.commands->addAll(reading::CommandPlace::MenuBar, &bar);

    QAction* close = bar.addAction(QString::fromUtf8(menus.close));
    QObject::connect(close, &QAction::triggered, &bar, [navigate = handlers.navigate] {
        navigate(NavigationAction::ReturnToLauncher, {});
    });
}

} // namespace pelvano::browser
