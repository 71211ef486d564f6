/*
 * Draws the formatting buttons' icons in code on a transparent 16 × 16 pixmap with a black pen.
 * Bold, italic, underline, undo and redo are letters or arrows. The alignments are four stacked
 * horizontal lines. Superscript and subscript are an x with a raised or lowered 2, and bullets are
 * square dots with lines. formatButtonIcon sets up the pixmap and painter, and drawPicture chooses
 * the drawing for each FormatPicture value.
 */
#include "reading/format_button_icons.h"

#include <QPainter>
#include <QPixmap>

#include <array>
#include <utility>

namespace pelvano::reading {

namespace {

constexpr int kSize = 16;

// The font is set on every call because callers vary its size and style.
void drawLetter(QPainter& painter, const QString& letter, const QFont& font, const QRect& box) {
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, letter);
}

// Pixel size rather than point size keeps the glyphs the same size in the 16-pixel icon on any
// screen resolution.
QFont letterFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelSize);
    return font;
}

// Four text lines, each given by its left edge and width.
void drawLines(QPainter& painter, const std::array<std::pair<int, int>, 4>& lines) {
    // The lines sit at y 3, 6, 9 and 12, 3 pixels apart.
    int y = 3;
    for (const auto& [left, width] : lines) {
        // The end is left + width - 1 because drawLine includes both end points. For example, {1,
        // 14} covers x 1 to 14.
        painter.drawLine(left, y, left + width - 1, y);
        y += 3;
    }
}

void drawScript(QPainter& painter, bool superscript) {
    drawLetter(painter, QStringLiteral("x"), letterFont(12), QRect(0, 2, 10, 14));
    // The small 2 sits in a 7 × 8 box to the right of the x. At top 0 it is raised; at top 8 it
    // reaches the bottom edge.
    const int top = superscript ? 0 : 8;
    drawLetter(painter, QStringLiteral("2"), letterFont(8), QRect(9, top, 7, 8));
}

void drawBullets(QPainter& painter) {
    for (int y : {3, 8, 13}) {
        // Each dot is a 3 × 3 square centred on its line's y, at x 1 to 3. Its line runs from x 6
        // to 14.
        painter.fillRect(1, y - 1, 3, 3, Qt::black);
        painter.drawLine(6, y, 14, y);
    }
}

void drawPicture(QPainter& painter, FormatPicture picture) {
    QFont font = letterFont(14);
    switch (picture) {
    case FormatPicture::Bold:
        font.setBold(true);
        // The painter's window is the whole pixmap, so the letter is centred in the icon.
        return drawLetter(painter, QStringLiteral("B"), font, painter.window());
    case FormatPicture::Italic:
        font.setItalic(true);
        return drawLetter(painter, QStringLiteral("I"), font, painter.window());
    case FormatPicture::Underline:
        font.setUnderline(true);
        return drawLetter(painter, QStringLiteral("U"), font, painter.window());
    case FormatPicture::Undo:
        return drawLetter(painter, QStringLiteral("↶"), font, painter.window());
    case FormatPicture::Redo:
        return drawLetter(painter, QStringLiteral("↷"), font, painter.window());
    case FormatPicture::AlignLeft:
        // Left lines start at x 1. Centre lines of width 8 start at 4, covering x 4 to 11. Right
        // lines of width 9 start at 6 and end at 14, flush with the full lines.
        return drawLines(painter, {{{1, 14}, {1, 9}, {1, 14}, {1, 9}}});
    case FormatPicture::AlignCenter:
        return drawLines(painter, {{{1, 14}, {4, 8}, {1, 14}, {4, 8}}});
    case FormatPicture::AlignRight:
        return drawLines(painter, {{{1, 14}, {6, 9}, {1, 14}, {6, 9}}});
    case FormatPicture::Justify:
        return drawLines(painter, {{{1, 14}, {1, 14}, {1, 14}, {1, 14}}});
    case FormatPicture::Superscript:
        return drawScript(painter, true);
    case FormatPicture::Subscript:
        return drawScript(painter, false);
    case FormatPicture::Bullets:
        return drawBullets(painter);
    }
}

} // namespace

QIcon formatButtonIcon(FormatPicture picture) {
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap's contents are undefined, so it is cleared to transparent before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    drawPicture(painter, picture);
    // The painter is ended so the drawing is complete before the pixmap becomes the icon.
    painter.end();
    return QIcon(pixmap);
}

} // namespace pelvano::reading
