#pragma once

#include "browser/section_profile.h"

#include <QTreeWidget>

namespace pelvano::browser {

// The section's tree, built from the catalogue. Every node carries its NodeKey; a group
// node only opens and closes, a leaf reports its key by the window's dispatch mode.
class CategoryTree final : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kNodeKeyRole = Qt::UserRole;
    static constexpr int kGroupRole = Qt::UserRole + 1;

    CategoryTree(content::Section section, TreeDispatchMode mode, QWidget* parent = nullptr);
    CategoryTree(const CategoryTree&) = delete;
    CategoryTree& operator=(const CategoryTree&) = delete;

    // Marks the node of the category the window shows, without choosing it; a key that no
    // node carries leaves no node marked.
    void markNodeKey(int nodeKey);

signals:
    void leafChosen(int nodeKey);

protected:
    // A node cut short with "…" has its whole caption as its hint.
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void build(content::Section section);
    void dispatch(QTreeWidgetItem* item);
    QTreeWidgetItem* itemWithKey(int nodeKey);

    // A click on the node already marked chooses it again, where choosing follows the
    // selection: the window may no longer show its category (after a search, for one).
    bool pressedOnCurrent_ = false;
};

} // namespace pelvano::browser
