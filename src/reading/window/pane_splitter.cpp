/*
 * A 4-pixel strip that resizes the rightmost visible pane of those it was given. A press picks
 * that pane and records the pointer's global x and the pane's width. Each move with the left
 * button held emits aboutToMove, then fixes the pane's width at the start width plus the pointer's
 * travel.
 */
#include "pane_splitter.h"

#include <QMouseEvent>

namespace pelvano::reading {
namespace {

constexpr int kSplitterWidth = 4;
constexpr int kMinimumPaneWidth = 30;

} // namespace

PaneSplitter::PaneSplitter(std::vector<QWidget*> panes, QWidget* parent)
    : QWidget(parent), panes_(std::move(panes)) {
    setObjectName(QStringLiteral("Splitter4"));
    setFixedWidth(kSplitterWidth);
    setCursor(Qt::SplitHCursor);
}

QWidget* PaneSplitter::adjacentPane() const {
    // Walks from the right end of the list, so the pane found is the last one not hidden.
    for (auto pane = panes_.rbegin(); pane != panes_.rend(); ++pane)
        if (!(*pane)->isHidden())
            return *pane;
    return nullptr;
}

void PaneSplitter::mousePressEvent(QMouseEvent* event) {
    dragged_ = adjacentPane();
    dragStartX_ = qRound(event->globalPosition().x());
    dragStartWidth_ = dragged_ ? dragged_->width() : 0;
}

void PaneSplitter::mouseMoveEvent(QMouseEvent* event) {
    if (!dragged_ || !(event->buttons() & Qt::LeftButton))
        return;
    emit aboutToMove();
    const int delta = qRound(event->globalPosition().x()) - dragStartX_;
    // Example: a 200-pixel pane dragged 250 pixels left would be -50 wide, so it is held at 30.
    dragged_->setFixedWidth(std::max(kMinimumPaneWidth, dragStartWidth_ + delta));
}

} // namespace pelvano::reading
