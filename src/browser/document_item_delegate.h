#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace pelvano::browser {

// Draws a document-list item: the icon, then the title word-wrapped beside it; selected
// items in blue with white text. Heights come from the model, measured once per title.
class DocumentItemDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DocumentItemDelegate(QObject* parent = nullptr);
    DocumentItemDelegate(const DocumentItemDelegate&) = delete;
    DocumentItemDelegate& operator=(const DocumentItemDelegate&) = delete;

    // Height of a title in a list whose client area is clientWidth wide: the wrapped text
    // plus 4, never less than the icon plus 2.
    static int measureItemHeight(const QFontMetrics& metrics, const QString& title,
                                 int clientWidth);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap icon_;
};

} // namespace pelvano::browser
