/*
 * Implements a flowing row layout: arrange walks the visible items in order and starts a new row
 * when the next item's size hint would pass the area's width, either placing the items or only
 * measuring. setGeometry places them and heightForWidth measures with the same walk, so the height
 * reported always matches the placement. The layout owns its items and deletes them with itself;
 * takeAt hands an item back to the caller.
 */
#include "browser/wrapping_row_layout.h"

#include <QWidget>

#include <algorithm>

namespace pelvano::browser {

WrappingRowLayout::WrappingRowLayout(QWidget* parent) : QLayout(parent) {}

WrappingRowLayout::~WrappingRowLayout() {
    // Items still held are owned here; those removed through takeAt are not.
    qDeleteAll(items_);
}

void WrappingRowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

void WrappingRowLayout::insertWidget(int index, QWidget* widget) {
    // addChildWidget makes the widget a child of the layout's parent widget; invalidate makes the
    // next layout pass place it.
    addChildWidget(widget);
    items_.insert(index, new QWidgetItem(widget));
    invalidate();
}

QLayoutItem* WrappingRowLayout::itemAt(int index) const {
    // value() returns null for an index out of range, which is how QLayout learns it has reached
    // the end.
    return items_.value(index);
}

QLayoutItem* WrappingRowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int WrappingRowLayout::count() const {
    return int(items_.size());
}

int WrappingRowLayout::gap() const {
    const int own = spacing();
    // A negative spacing means none was set, and 6 pixels is used then.
    return own >= 0 ? own : 6;
}

int WrappingRowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize WrappingRowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    bool first = true;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // Two items 40 and 60 wide with a gap of 6 give 40 + 6 + 60 = 106, plus the margins.
        width += (first ? 0 : gap()) + hint.width();
        height = std::max(height, hint.height());
        first = false;
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(),
                 height + margins.top() + margins.bottom());
}

QSize WrappingRowLayout::minimumSize() const {
    QSize size(0, 0);
    for (const QLayoutItem* item : items_) {
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint());
    }
    const QMargins margins = contentsMargins();
    return size.grownBy(margins);
}

void WrappingRowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrappingRowLayout::arrange(const QRect& rect, bool place) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int top = area.y();
    // The items of the row being filled, placed once its height is known.
    QList<QLayoutItem*> row;
    int rowWidth = 0;
    int rowHeight = 0;
    const auto finishRow = [&] {
        int x = area.x();
        for (QLayoutItem* item : row) {
            const QSize hint = item->sizeHint();
            if (place)
                item->setGeometry(QRect(QPoint(x, top + (rowHeight - hint.height()) / 2), hint));
            x += hint.width() + gap();
        }
        top += rowHeight + gap();
        row.clear();
        rowWidth = 0;
        rowHeight = 0;
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // An item wider than the whole area still goes into an empty row, alone, since a new row
        // starts only when the current one has items.
        const int needed = (row.isEmpty() ? 0 : rowWidth + gap()) + hint.width();
        if (!row.isEmpty() && needed > area.width())
            finishRow();
        rowWidth = (row.isEmpty() ? 0 : rowWidth + gap()) + hint.width();
        rowHeight = std::max(rowHeight, hint.height());
        row.append(item);
    }
    if (!row.isEmpty())
        finishRow();
    // The gap added after the last row is taken back: rows 30 and 20 high with gap 6 move top by
    // 62, so 56 is used; with no visible items only the margins count.
    const int used = top > area.y() ? top - gap() - area.y() : 0;
    const QMargins margins = contentsMargins();
    return used + margins.top() + margins.bottom();
}

} // namespace pelvano::browser
