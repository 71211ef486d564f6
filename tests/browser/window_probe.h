#pragma once

#include "content/catalogue/section.h"

#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace pelvano::reading {
class DocumentList;
} // namespace pelvano::reading

namespace pelvano::browser {
class SectionWindow;
} // namespace pelvano::browser

// Finds a window's controls by their names and its menu commands by their captions.
namespace pelvano::browser::testing {

// The action reached through these captions from the menu bar; null when there is none.
QAction* menuAction(QMenuBar* bar, const QStringList& captions);
// The first node carrying the key, depth first; null when there is none.
QTreeWidgetItem* treeItemWithKey(QTreeWidget* tree, int nodeKey);
// Makes the node visible and clicks it.
void clickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item);

QLineEdit* archiveNameField(SectionWindow* window);
QLineEdit* titleField(SectionWindow* window);
QLabel* listHeader(SectionWindow* window);
reading::DocumentList* documentList(SectionWindow* window);
QTreeWidget* categoryTree(SectionWindow* window);
QString statusPanelText(SectionWindow* window, int panel);
QString viewerText(SectionWindow* window);

} // namespace pelvano::browser::testing
