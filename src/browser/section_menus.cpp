#include "browser/section_menus.h"

#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace pelvano::browser {
namespace {

using content::NavigationAction;

QString menuItemName(const char* handler) {
    QString name = QString::fromUtf8(handler);
    if (name.endsWith(QLatin1String("Click")))
        name.chop(5);
    return name;
}

QAction* addDisabled(QMenu* menu, const char* caption, const QString& name = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    action->setEnabled(false);
    return action;
}

void buildCategoryMenu(QMenuBar& bar, const SectionProfile& profile,
                       const SectionMenuHandlers& handlers) {
    QMenu* root = bar.addMenu(content::categoryMenuCaption(profile.section));
    QHash<QString, QMenu*> submenus; // by the captions leading to them
    for (const content::CategoryDescriptor& row : content::categories(profile.section)) {
        const QStringList path = row.menuCaptions();
        if (path.isEmpty())
            continue;
        QMenu* menu = root;
        QString key;
        for (qsizetype level = 0; level + 1 < path.size(); ++level) {
            key += path[level] + QLatin1Char('\n');
            QMenu*& submenu = submenus[key];
            if (!submenu)
                submenu = menu->addMenu(path[level]);
            menu = submenu;
        }
        QAction* action = menu->addAction(path.back());
        action->setObjectName(menuItemName(row.handler));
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
    QAction* show = menu->addAction(QStringLiteral("Göster"));
    show->setObjectName(QStringLiteral("Gster1"));
    QObject::connect(show, &QAction::triggered, menu,
                     [load = handlers.loadCategory, section = profile.section] {
                         load(content::favouritesCategory(section));
                     });
    addDisabled(menu, "Ekle", QStringLiteral("Ekle1"));
    addDisabled(menu, "Sil", QStringLiteral("Sil1"));
    addDisabled(menu, "Tüm Popüler Kayıtları Sil",
                QString::fromUtf8(profile.names.removeAllFavourites));
}

void buildHelp(QMenuBar& bar, const MenuCaptions& menus, const SectionMenuHandlers& handlers) {
    const QString caption = QString::fromUtf8(menus.help);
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
    addDisabled(history, menus.clearSearchHistory);
    history->menuAction()->setEnabled(false);

    bar.addAction(QString::fromUtf8(menus.settings))->setEnabled(false);

    QAction* close = bar.addAction(QString::fromUtf8(menus.close));
    QObject::connect(close, &QAction::triggered, &bar, [navigate = handlers.navigate] {
        navigate(NavigationAction::ReturnToLauncher, {});
    });
}

} // namespace pelvano::browser
