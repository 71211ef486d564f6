/*
 * Builds the targeted search entries of a section's search drop-down from its tables. Each entry
 * becomes an action at the end of its sub-menu path, enabled only when its archive has a row in
 * the section's catalogue. Edit entries act on whichever widget holds the keyboard focus when they
 * are chosen. subMenu reuses a sub-menu by title, so entries that share a path gather in one
 * sub-menu in table order.
 */
#include "browser/targeted_search_menu.h"

#include "browser/targeted_search_tables.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

namespace pelvano::browser {
namespace {

// The sub-menu of parent with this title, made at the end of parent when it is not there yet.
QMenu* subMenu(QMenu* parent, const QString& title) {
    // Only actions that carry a menu are matched, so a plain action with the same text is passed
    // over and a new sub-menu is added.
    for (QAction* action : parent->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return parent->addMenu(title);
}

// Separator does nothing here; addTargetedSearches turns separators into menu separators before
// any action is connected.
template <typename Editor> void apply(Editor* editor, EditCommand command) {
    switch (command) {
    case EditCommand::Paste:
        editor->paste();
        break;
    case EditCommand::Copy:
        editor->copy();
        break;
    case EditCommand::SelectAll:
        editor->selectAll();
        break;
    case EditCommand::Separator:
        break;
    }
}

// The search box is a combo box: its text is edited through its line edit.
void applyToFocusedControl(EditCommand command) {
    QWidget* focused = QApplication::focusWidget();
    // A combo box without a line edit gives nullptr, which matches neither editor, so the command
    // is dropped; focus on any other kind of widget likewise does nothing.
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        focused = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        apply(line, command);
    else if (auto* text = qobject_cast<QTextEdit*>(focused))
        apply(text, command);
}

} // namespace

void addCategoryCommands(QMenu& menu, content::Section section,
                         const std::vector<const TargetedSearch*>& searches,
                         const CategoryCommand& chosen) {
    for (const TargetedSearch* search : searches) {
        QMenu* parent = &menu;
        for (const char* title : search->subMenus) {
            // Null titles are skipped, so an empty path puts the action straight into menu, and a
            // two-title path nests the second sub-menu inside the first.
            if (title)
                parent = subMenu(parent, QString::fromUtf8(title));
        }
        QAction* action = parent->addAction(QString::fromUtf8(search->caption));
        if (search->hint) {
            action->setToolTip(QString::fromUtf8(search->hint));
            // Tooltips are switched on per menu, so only menus that hold at least one hinted entry
            // show them.
            parent->setToolTipsVisible(true);
        }
        const content::CategoryDescriptor* row =
            content::categoryByArchive(section, QString::fromUtf8(search->archive));
        action->setEnabled(row != nullptr);
        // A disabled action gets no connection. The connection is tied to parent, so it ends when
        // that sub-menu is destroyed.
        if (row)
            QObject::connect(action, &QAction::triggered, parent,
                             [chosen, search, row] { chosen(*search, *row); });
    }
}

void addTargetedSearches(QMenu& menu, content::Section section,
                         std::function<void(const content::CategoryDescriptor&)> searchIn) {
    // For WorkingFiles the table is empty, so nothing is appended.
    const TargetedSearchMenu table = targetedSearchMenu(section);
    std::vector<const TargetedSearch*> searches;
    for (const TargetedSearch& search : table.searches)
        searches.push_back(&search);
    addCategoryCommands(menu, section, searches,
                        [searchIn](const TargetedSearch&, const content::CategoryDescriptor& row) {
                            searchIn(row);
                        });
    for (const EditEntry& entry : table.editEntries) {
        if (entry.command == EditCommand::Separator) {
            menu.addSeparator();
            continue;
        }
        // The focused control is looked up when the action fires, not when the menu is built.
        QObject::connect(menu.addAction(QString::fromUtf8(entry.caption)), &QAction::triggered,
                         &menu, [command = entry.command] { applyToFocusedControl(command); });
    }
}

} // namespace pelvano::browser
