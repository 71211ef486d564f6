/*
 * Paints the program's emblem in code: a gold radial-gradient medallion and, on top, a navy facade
 * drawn in a unit square scaled into an inner rectangle. The widget has a fixed square size and a
 * translucent background, so only the painted shapes cover its parent.
 */
#include "logo.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pelvano::app {

namespace {

const QColor kNavy(18, 45, 92);

void paintMedallion(QPainter& painter, const QRectF& area) {
    // The highlight centre sits up and to the left of the middle by a sixth of each side. Its
    // radius is 0.7 of the width, so the darkest gold reaches only the lower right rim.
    QRadialGradient gold(area.center() - QPointF(area.width() / 6, area.height() / 6),
                         area.width() * 0.7);
    gold.setColorAt(0, QColor(255, 236, 170));
    gold.setColorAt(0.6, QColor(222, 176, 64));
    gold.setColorAt(1, QColor(160, 112, 24));
    // The rim pen scales with size: at 104 px it is about 2.2 px wide. The ellipse is inset by 1
    // px so that the stroke is not clipped at the widget's edge.
    painter.setPen(QPen(QColor(110, 76, 10), area.width() / 48));
    painter.setBrush(gold);
    painter.drawEllipse(area.adjusted(1, 1, -1, -1));
}

// Roof, frieze, four columns and two steps, in a square of unit side.
void paintFacade(QPainter& painter, const QRectF& area) {
    // save and restore keep the translate and scale from leaking into later painting. All
    // coordinates below are fractions of the area.
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(area.width(), area.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNavy);
    QPainterPath roof;
    roof.moveTo(0.5, 0.0);
    roof.lineTo(1.0, 0.24);
    roof.lineTo(0.0, 0.24);
    roof.closeSubpath();
    painter.drawPath(roof);
    painter.drawRect(QRectF(0.06, 0.28, 0.88, 0.07));
    // Column left edges are 0.12, 0.33, 0.54 and 0.75, each 0.13 wide, so the last one ends at
    // 0.88. This matches the frieze's right edge at 0.06 + 0.88 = 0.94, less its inset.
    for (int column = 0; column < 4; ++column)
        painter.drawRect(QRectF(0.12 + column * 0.21, 0.38, 0.13, 0.42));
    painter.drawRect(QRectF(0.04, 0.83, 0.92, 0.07));
    painter.drawRect(QRectF(0.0, 0.93, 1.0, 0.07));
    painter.restore();
}

} // namespace

Logo::Logo(int size, QWidget* parent) : QWidget(parent) {
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Logo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    paintMedallion(painter, area);
    // The facade takes the middle half of the medallion, nudged upward. At 104 px the inset is 26,
    // the top margin 24.7 and the bottom margin 27.3, which leaves a 52 × 52 square.
    const qreal inset = area.width() * 0.25;
    paintFacade(painter, area.adjusted(inset, inset * 0.95, -inset, -inset * 1.05));
}

} // namespace pelvano::app
