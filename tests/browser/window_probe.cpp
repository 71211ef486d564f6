/*
 * Locates a section window's child controls by object name, walks its menu bar along a path of
 * captions, and finds and clicks category tree nodes by an integer key stored in column 0 under
 * Qt::UserRole. The names of the title field and the list header depend on the window's section;
 * every other control has one fixed name. Lookups through findChild return null when no child has
 * the name, while the status-bar and viewer readers call straight into the control and so expect
 * it to exist.
 */
#include "window_probe.h"

#include "browser/section_window.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_list.h"
#include "reading/window/panel_status_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

namespace pelvano::browser::testing {
namespace {

// The title field and list header are named differently in each window.
QString titleFieldName(content::Section section) {
    switch (section) {
    case content::Section::Tax:
        return QStringLiteral("Edit4");
    case content::Section::Accountancy:
        return QStringLiteral("Edit3");
    default:
        return QStringLiteral("Edit6");
    }
}

QString listHeaderName(content::Section section) {
    return section == content::Section::Accountancy ? QStringLiteral("StaticText3")
                                                    : QStringLiteral("StaticText1");
}

// Only leaves match: a branch carrying the key is passed over and its children searched in
// pre-order, so the first matching leaf in that order wins.
QTreeWidgetItem* findWithKey(QTreeWidgetItem* item, int nodeKey) {
    if (item->data(0, Qt::UserRole).toInt() == nodeKey && item->childCount() == 0)
        return item;
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem* found = findWithKey(item->child(i), nodeKey))
            return found;
    return nullptr;
}

} // namespace

QAction* menuAction(QMenuBar* bar, const QStringList& captions) {
    QList<QAction*> actions = bar->actions();
    QAction* found = nullptr;
    for (const QString& caption : captions) {
        found = nullptr;
        // When several actions share a caption, the last one in the list is taken.
        for (QAction* action : actions)
            if (action->text() == caption)
                found = action;
        if (!found)
            return nullptr;
        // The next caption is looked for inside this action's submenu; an action without a submenu
        // leaves an empty list, so any further caption fails and the function returns null.
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>{};
    }
    return found;
}

QTreeWidgetItem* treeItemWithKey(QTreeWidget* tree, int nodeKey) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* found = findWithKey(tree->topLevelItem(i), nodeKey))
            return found;
    return nullptr;
}

// Ancestors are expanded and the item scrolled into view first, so that it has an on-screen
// rectangle whose centre can be clicked in viewport coordinates.
void clickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item) {
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    tree->scrollToItem(item);
    const QRect rect = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

QLineEdit* archiveNameField(SectionWindow* window) {
    return window->findChild<QLineEdit*>(QStringLiteral("Edit2"));
}

QLineEdit* titleField(SectionWindow* window) {
    return window->findChild<QLineEdit*>(titleFieldName(window->section()));
}

QLabel* listHeader(SectionWindow* window) {
    return window->findChild<QLabel*>(listHeaderName(window->section()));
}

reading::DocumentList* documentList(SectionWindow* window) {
    return window->findChild<reading::DocumentList*>(QStringLiteral("ListBox1"));
}

QTreeWidget* categoryTree(SectionWindow* window) {
    return window->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
}

// The panel index is passed straight to panelText; the status bar must exist under this name.
QString statusPanelText(SectionWindow* window, int panel) {
    return window->findChild<reading::PanelStatusBar*>(QStringLiteral("StatusBar1"))
        ->panelText(panel);
}

QString viewerText(SectionWindow* window) {
    return window->findChild<reading::DocumentViewer*>(QStringLiteral("RichEdit1"))->toPlainText();
}

} // namespace pelvano::browser::testing
