#pragma once

#include <QWidget>

#include <vector>

namespace pelvano::reading {

// The splitter right of the left panes: dragging it resizes the visible pane next to it.
class PaneSplitter final : public QWidget {
    Q_OBJECT
public:
    // panes from left to right.
    PaneSplitter(std::vector<QWidget*> panes, QWidget* parent = nullptr);
    PaneSplitter(const PaneSplitter&) = delete;
    PaneSplitter& operator=(const PaneSplitter&) = delete;

signals:
    // The splitter is about to move.
    void aboutToMove();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget* adjacentPane() const;

    std::vector<QWidget*> panes_;
    QWidget* dragged_ = nullptr;
    int dragStartX_ = 0;
    int dragStartWidth_ = 0;
};

} // namespace pelvano::reading
