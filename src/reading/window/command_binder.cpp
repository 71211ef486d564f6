/*
 * Makes a window's command controls from its table of looks and ties each to a handler. addAll
 * makes buttons for the top bar and actions for every other place; bind wires a button the window
 * laid out itself. Every control gets its enabled state from handles() when it is made and calls
 * run() on use. run prefers the window's own handler over the features' handler.
 */
#include "command_binder.h"

#include "window_bars.h"

#include <QAbstractButton>
#include <QAction>
#include <QLayout>
#include <QToolButton>

namespace pelvano::reading {

CommandBinder::CommandBinder(std::span<const CommandLook> looks, const CommandHandlers* features,
                             WindowAccess& window)
    : looks_(looks), features_(features), window_(window) {}

void CommandBinder::addOwn(WindowCommand command, std::function<void()> handler) {
    // A second handler for the same command replaces the first.
    own_[command] = std::move(handler);
}

bool CommandBinder::handles(WindowCommand command) const {
    // Enabled state is read only when a control is made, so addOwn must come before addAll or bind
    // for the control to be enabled.
    return own_.contains(command) || (features_ != nullptr && features_->find(command) != nullptr);
}

void CommandBinder::run(WindowCommand command) const {
    // The window's own handlers take precedence over the features' handlers.
    if (const auto own = own_.find(command); own != own_.end()) {
        own->second();
        return;
    }
    if (const CommandHandlers::Handler* handler = features_ ? features_->find(command) : nullptr)
        (*handler)(window_);
}

QList<QObject*> CommandBinder::addAll(CommandPlace place, QWidget* container) const {
    QList<QObject*> made;
    for (const CommandLook& look : looks_) {
        if (look.place != place)
            continue;
        // The top bar gets large buttons; every other place gets actions.
        made << (place == CommandPlace::TopBar ? addButton(container, look)
                                               : addAction(container, look));
    }
    return made;
}

QAction* CommandBinder::addAction(QWidget* container, const CommandLook& look) const {
    // The container becomes the action's parent and owns it. The caption is always set, even when
    // it is empty.
    auto* action = new QAction(QString::fromUtf8(look.caption), container);
    action->setObjectName(QString::fromUtf8(look.name));
    if (*look.hint != '\0')
        action->setToolTip(QString::fromUtf8(look.hint));
    if (*look.shortcut != '\0')
        action->setShortcut(QKeySequence(QString::fromUtf8(look.shortcut)));
    action->setEnabled(handles(look.command));
    QObject::connect(action, &QAction::triggered, action,
                     [this, command = look.command] { run(command); });
    container->addAction(action);
    return action;
}

QObject* CommandBinder::addButton(QWidget* bar, const CommandLook& look) const {
    QToolButton* button = makeTopBarButton(look.name, look.hint,
                                           static_cast<QStyle::StandardPixmap>(look.picture), bar);
    // The bar needs a layout; the button joins it after the controls already there.
    bar->layout()->addWidget(button);
    button->setEnabled(handles(look.command));
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, command = look.command] { run(command); });
    return button;
}

void CommandBinder::bind(QAbstractButton* button, WindowCommand command, CommandPlace place) const {
    const CommandLook* look = findLook(looks_, command, place);
    // Checked only in debug builds; in release a missing look just leaves the name and hint unset.
    Q_ASSERT_X(look, "CommandBinder::bind", "the window's table lacks the command");
    if (look != nullptr && *look->name != '\0')
        button->setObjectName(QString::fromUtf8(look->name));
    if (look != nullptr && *look->hint != '\0')
        button->setToolTip(QString::fromUtf8(look->hint));
    button->setEnabled(handles(command));
    // The button is still enabled and connected by its handler, even when no look was found.
    QObject::connect(button, &QAbstractButton::clicked, button, [this, command] { run(command); });
}

} // namespace pelvano::reading
