#pragma once

#include <QStyledItemDelegate>

namespace pelvano::search {

// Draws a result's line of context with the search terms in their colours, bold, as a
// reading window marks them. The terms are the model's kTermsRole of the item.
class ContextDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kTermsRole = Qt::UserRole + 10;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace pelvano::search
