/*
 * Builds a tree widget from the section's flat, depth-ordered node list and reports leaf choices
 * through leafChosen. Each item stores its node key and a group flag under two item-data roles,
 * which dispatch and itemWithKey read back. The constructor connects either selection changes or
 * clicks to dispatch. mousePressEvent records whether a press hit the current item, so a repeated
 * click can choose it again. markNodeKey moves the mark with signals blocked, so marking never
 * counts as choosing.
 */
#include "browser/category_tree.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

#include <vector>

namespace pelvano::browser {

CategoryTree::CategoryTree(content::Section section, TreeDispatchMode mode, QWidget* parent)
    : QTreeWidget(parent) {
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    build(section);
    // In SelectionChange mode a new current item is chosen at once. A click chooses only when it
    // hits the item that was already current, because currentItemChanged does not fire in that
    // case.
    if (mode == TreeDispatchMode::SelectionChange) {
        connect(this, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem* current) { dispatch(current); });
        connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
            if (pressedOnCurrent_ && item == currentItem())
                dispatch(item);
        });
    } else {
        connect(this, &QTreeWidget::itemClicked, this, [this] { dispatch(currentItem()); });
    }
}

void CategoryTree::build(content::Section section) {
    const QIcon groupIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon leafIcon = style()->standardIcon(QStyle::SP_FileIcon);
    const auto nodes = content::treeNodes(section);
    std::vector<QTreeWidgetItem*> parents; // the open group at each depth
    for (size_t i = 0; i < nodes.size(); ++i) {
        const content::TreeNodeSpec& node = nodes[i];
        // A node is a group when the next node is deeper. For example, depths 0,1,1,0 make the
        // first node a group and the other three leaves.
        const bool group = i + 1 < nodes.size() && nodes[i + 1].depth > node.depth;
        // Cutting the stack to the node's depth closes the groups that have ended. At depth 0 the
        // stack empties and the item goes to the top level.
        parents.resize(static_cast<size_t>(node.depth));
        auto* item =
            parents.empty() ? new QTreeWidgetItem(this) : new QTreeWidgetItem(parents.back());
        item->setText(0, QString::fromUtf8(node.text));
        item->setData(0, kNodeKeyRole, node.nodeKey);
        item->setData(0, kGroupRole, group);
        item->setIcon(0, group ? groupIcon : leafIcon);
        if (group)
            parents.push_back(item);
    }
}

bool CategoryTree::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QRect cell = visualRect(index);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = cell;
    // The delegate's size hint is what the whole caption needs beside its icon.
    if (index.isValid() && itemDelegateForIndex(index)->sizeHint(option, index).width() >
                               viewport()->rect().intersected(cell).width()) {
        QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), viewport(),
                           cell);
    } else {
        // The hint is hidden when the caption fits. Returning true in both branches keeps the base
        // class from handling the tooltip event.
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void CategoryTree::mousePressEvent(QMouseEvent* event) {
    QTreeWidgetItem* pressed = itemAt(event->position().toPoint());
    // This is recorded before the base class handles the press, because the press itself can
    // change the current item.
    pressedOnCurrent_ = pressed && pressed == currentItem();
    QTreeWidget::mousePressEvent(event);
}

void CategoryTree::markNodeKey(int nodeKey) {
    QTreeWidgetItem* item = itemWithKey(nodeKey);
    // Nothing changes when the item is already current and selected, or when no item has the key
    // and none is current.
    if (item == currentItem() && (!item || item->isSelected()))
        return;
    // With signals blocked, moving the mark emits no currentItemChanged, so no leafChosen follows.
    const QSignalBlocker quiet(this);
    if (item) {
        setCurrentItem(item);
        scrollToItem(item);
    } else {
        setCurrentItem(nullptr);
        clearSelection();
    }
}

QTreeWidgetItem* CategoryTree::itemWithKey(int nodeKey) {
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        // Groups are skipped, so a key shared with a group matches only a leaf. The first leaf in
        // tree order wins.
        if ((*it)->data(0, kNodeKeyRole).toInt() == nodeKey && !(*it)->data(0, kGroupRole).toBool())
            return *it;
    }
    return nullptr;
}

void CategoryTree::dispatch(QTreeWidgetItem* item) {
    // Null and group items are ignored; only a leaf emits its key.
    if (item && !item->data(0, kGroupRole).toBool())
        emit leafChosen(item->data(0, kNodeKeyRole).toInt());
}

} // namespace pelvano::browser
