#pragma once

#include "command_handlers.h"
#include "reading/viewer/window_command.h"

#include <QList>
#include <QObject>

#include <functional>
#include <map>
#include <span>

class QAbstractButton;
class QAction;
class QWidget;

namespace pelvano::reading {

class WindowAccess;

// Builds a window's command controls from its table of looks and connects each to its
// handler: the window's own first, then the features'. A command without a handler is
// shown disabled. Both window kinds make their bars and menus through this one maker; it
// must outlive the controls it makes.
class CommandBinder {
public:
    // features may be null: then only the window's own commands work.
    CommandBinder(std::span<const CommandLook> looks, const CommandHandlers* features,
                  WindowAccess& window);
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    // A handler of the window itself (layouts, its own lists).
    void addOwn(WindowCommand command, std::function<void()> handler);

    // Every command of the place, in table order: large buttons for the top bar, actions
    // for menus, menu bars and tool bars. Returns the controls made.
    QList<QObject*> addAll(CommandPlace place, QWidget* container) const;
    // Connects a button the caller laid out itself to the command of that place.
    void bind(QAbstractButton* button, WindowCommand command, CommandPlace place) const;

    bool handles(WindowCommand command) const;
    void run(WindowCommand command) const;

private:
    QAction* addAction(QWidget* container, const CommandLook& look) const;
    QObject* addButton(QWidget* bar, const CommandLook& look) const;

    std::span<const CommandLook> looks_;
    const CommandHandlers* features_;
    std::map<WindowCommand, std::function<void()>> own_;
    WindowAccess& window_;
};

} // namespace pelvano::reading
