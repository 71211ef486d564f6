/*
 * Draws each list item from the model's title and stored height. paint fills the row with the base
 * or selection colour, puts the icon at the leading edge and draws the title one line at a time as
 * TitleWrap splits it. measureItemHeight uses the same wrap at the same text width, so the heights
 * the list stores fit what paint draws. sizeHint only passes the stored height on.
 */
#include "document_item_delegate.h"

#include "document_icon.h"
#include "title_wrap.h"

#include <QPainter>

namespace pelvano::reading {
namespace {

// Measuring and painting both take this margin off the width, so their wraps agree.
constexpr int kTextMargin = kDocumentIconSize + 4;
const QColor kSelected(107, 166, 231);
const QColor kSelectedFocused(11, 80, 196);

} // namespace

DocumentItemDelegate::DocumentItemDelegate(const TitleWrap& wrap, QObject* parent)
    : QStyledItemDelegate(parent), wrap_(wrap), icon_(paintDocumentIcon()) {}

int DocumentItemDelegate::measureItemHeight(const QString& title, int clientWidth) const {
    const auto lineCount = wrap_.lines(title, clientWidth - kTextMargin).size();
    // An empty title gives no lines but still counts as one line high.
    const int textHeight = static_cast<int>(std::max<qsizetype>(lineCount, 1)) * wrap_.lineHeight();
    // Example: three lines of 13 pixels give 39 + 4 = 43; one line gives max(17, 34) = 34, the
    // icon's floor.
    return std::max(textHeight + 4, kDocumentIconSize + 2);
}

void DocumentItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    const QRect item = option.rect;

    painter->save();
    painter->fillRect(item, !selected ? option.palette.base().color()
                            : focused ? kSelectedFocused
                                      : kSelected);
    // Right to left, the icon sits 1 pixel in from the right edge and the text rectangle gives up
    // its right margin instead of its left.
    const int iconLeft = rightToLeft ? item.right() - 1 - kDocumentIconSize : item.left() + 2;
    painter->drawPixmap(iconLeft, item.top() + 1, icon_);

    const QRect text =
        rightToLeft ? item.adjusted(0, 0, -kTextMargin, 0) : item.adjusted(kTextMargin, 0, 0, 0);
    painter->setPen(selected ? QColor(Qt::white) : option.palette.text().color());
    painter->setFont(option.font);
    painter->setLayoutDirection(option.direction);
    // AlignAbsolute keeps Left and Right as given instead of letting the layout direction mirror
    // them.
    const int align =
        Qt::AlignAbsolute | Qt::AlignTop | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    const QString title = index.data(Qt::DisplayRole).toString();
    const int lineHeight = wrap_.lineHeight();
    int top = text.top();
    // Each line is a slice of the title drawn in its own band of lineHeight, matching the measured
    // height when the item is as wide as the viewport it was measured at.
    for (const TitleWrap::Line& line : wrap_.lines(title, text.width())) {
        painter->drawText(QRect(text.left(), top, text.width(), lineHeight), align,
                          title.mid(line.start, line.length));
        top += lineHeight;
    }
    painter->restore();
}

QSize DocumentItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    // No width of its own: the view stretches every item to the viewport's width.
    Q_UNUSED(option);
    return {0, index.data(Qt::SizeHintRole).toSize().height()};
}

} // namespace pelvano::reading
