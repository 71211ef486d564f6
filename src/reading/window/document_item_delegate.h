#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

namespace pelvano::reading {

class TitleWrap;

// Draws a document-list item across the list's viewport: the icon, then the title
// word-wrapped beside it; selected items in blue with white text. Heights come from the
// model, measured by the list at the viewport's width.
class DocumentItemDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // wrap must outlive the delegate.
    explicit DocumentItemDelegate(const TitleWrap& wrap, QObject* parent = nullptr);
    DocumentItemDelegate(const DocumentItemDelegate&) = delete;
    DocumentItemDelegate& operator=(const DocumentItemDelegate&) = delete;

    // Height of a title in a list whose viewport is clientWidth wide: the wrapped text plus 4,
    // never less than the icon plus 2.
    int measureItemHeight(const QString& title, int clientWidth) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TitleWrap& wrap_;
    QPixmap icon_;
};

} // namespace pelvano::reading
