#pragma once

#include <QLayout>
#include <QList>

namespace pelvano::browser {

// Lays its items out left to right and starts a new row when the next item would pass the
// right edge, so that a bar narrower than its contents grows taller instead of hiding what
// does not fit. Items keep their size hints; each row is as tall as its tallest item, which
// the others are centred against. Hidden items take no room.
class WrappingRowLayout final : public QLayout {
    Q_OBJECT
public:
    explicit WrappingRowLayout(QWidget* parent = nullptr);
    ~WrappingRowLayout() override;
    WrappingRowLayout(const WrappingRowLayout&) = delete;
    WrappingRowLayout& operator=(const WrappingRowLayout&) = delete;

    void addItem(QLayoutItem* item) override;
    // Puts the widget at that place among the items.
    void insertWidget(int index, QWidget* widget);
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // All items in one row.
    QSize sizeHint() const override;
    // The widest item: narrower than that, an item would be cut.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (only measures when `place` is false); returns the height
    // the rows take.
    int arrange(const QRect& rect, bool place) const;
    int gap() const;

    QList<QLayoutItem*> items_;
};

} // namespace pelvano::browser
