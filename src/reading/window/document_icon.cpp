/*
 * Paints the list's document icon once into a transparent pixmap with antialiasing: a page outline
 * whose top-right corner is cut away by the fold, the fold's triangle in a darker fill over it,
 * and four blue lines of text.
 */
#include "document_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace pelvano::reading {

QPixmap paintDocumentIcon() {
    QPixmap pixmap(kDocumentIconSize, kDocumentIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // Half-pixel edges put the 1-pixel pen on pixel centres, so the outline stays sharp; the page
    // spans 19 × 27 of the 32 pixels.
    constexpr qreal left = 6.5, right = 25.5, top = 2.5, bottom = 29.5, fold = 7;
    QPainterPath page;
    page.moveTo(left, top);
    page.lineTo(right - fold, top);
    page.lineTo(right, top + fold);
    page.lineTo(right, bottom);
    page.lineTo(left, bottom);
    page.closeSubpath();
    painter.setPen(QPen(QColor(70, 90, 130), 1));
    painter.setBrush(QColor(250, 250, 255));
    painter.drawPath(page);

    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    painter.setBrush(QColor(200, 210, 230));
    painter.drawPath(corner);

    painter.setPen(QPen(QColor(11, 80, 196), 1.5));
    // y takes 13, 17, 21 and 25, and each line is inset 4 pixels from the page's sides.
    for (qreal y = 13; y <= 25; y += 4)
        painter.drawLine(QPointF(left + 4, y), QPointF(right - 4, y));
    return pixmap;
}

} // namespace pelvano::reading
