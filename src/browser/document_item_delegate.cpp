/*
 * Paints document-list rows with a fixed icon, on the left or on the right for right-to-left
 * layouts, and the title word-wrapped beside it. measureItemHeight is static so heights can be
 * measured once and stored in the model. sizeHint reads the stored height back instead of
 * measuring again.
 */
#include "browser/document_item_delegate.h"

#include "browser/document_icon.h"

#include <QFontMetrics>
#include <QPainter>

namespace pelvano::browser {
namespace {

// Painting and measuring use the same margin, so the measured wrapping matches the painted
// wrapping.
constexpr int kTextMargin = kDocumentIconSize + 4;
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignTop;
const QColor kSelected(107, 166, 231);
const QColor kSelectedFocused(11, 80, 196);

} // namespace

DocumentItemDelegate::DocumentItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), icon_(paintDocumentIcon()) {}

int DocumentItemDelegate::measureItemHeight(const QFontMetrics& metrics, const QString& title,
                                            int clientWidth) {
    // The width is at least 1, so a very narrow list still gives a positive width to wrap in.
    const int textWidth = std::max(1, clientWidth - kTextMargin);
    const int textHeight =
        metrics.horizontalAdvance(title) <= textWidth
            ? metrics.lineSpacing()
            : metrics.boundingRect(QRect(0, 0, textWidth, 1 << 20), kTextFlags, title).height();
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
    // In a right-to-left layout the icon sits at the right edge; otherwise it sits 2 pixels in
    // from the left.
    const int iconLeft = rightToLeft ? item.right() - 1 - kDocumentIconSize : item.left() + 2;
    painter->drawPixmap(iconLeft, item.top() + 1, icon_);

    const QRect text =
        rightToLeft ? item.adjusted(0, 0, -kTextMargin, 0) : item.adjusted(kTextMargin, 0, 0, 0);
    painter->setPen(selected ? QColor(Qt::white) : option.palette.text().color());
    painter->setFont(option.font);
    painter->setLayoutDirection(option.direction);
    // AlignAbsolute keeps left and right literal, because the painter's direction was already set
    // to the item's direction.
    const int align = Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    painter->drawText(text, kTextFlags | align, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize DocumentItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    // The width follows the view, but the height comes only from SizeHintRole, so heights must be
    // stored in the model before the view lays out.
    return {option.rect.width(), index.data(Qt::SizeHintRole).toSize().height()};
}

} // namespace pelvano::browser
