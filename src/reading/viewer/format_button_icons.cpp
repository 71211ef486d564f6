/*
 * Draws the formatting buttons' pictures and some top-bar command pictures in code.
 * formatButtonIcon paints one transparent 16 × 16 pixmap with a black pen, and drawPicture picks a
 * letter, line, script or bullet drawer for it. commandIcon takes the desktop theme's icon when
 * the theme has one and otherwise paints a 32 × 32 antialiased drawing. giveCommandIcons pairs the
 * buttons it is given with the table's top-bar looks one by one, so the buttons must come in the
 * table's top-bar order.
 */
#include "format_button_icons.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <utility>

namespace pelvano::reading {

namespace {

// Side of every formatting picture; the drawers below use coordinates from 0 to 15.
constexpr int kSize = 16;

void drawLetter(QPainter& painter, const QString& letter, const QFont& font, const QRect& box) {
    painter.setFont(font);
    // The letter is centred in the box; the box is either a part of the pixmap or, through
    // painter.window(), the whole 16 × 16 pixmap.
    painter.drawText(box, Qt::AlignCenter, letter);
}

QFont letterFont(int pixelSize) {
    // Pixel size rather than point size, so the letter fills the same pixels on any screen.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelSize);
    return font;
}

// Four text lines, each given by its left edge and width.
void drawLines(QPainter& painter, const std::array<std::pair<int, int>, 4>& lines) {
    // The four lines lie at y 3, 6, 9 and 12.
    int y = 3;
    for (const auto& [left, width] : lines) {
        // The width counts both end pixels, so {1, 14} draws from x 1 to x 14.
        painter.drawLine(left, y, left + width - 1, y);
        y += 3;
    }
}

void drawScript(QPainter& painter, bool superscript) {
    drawLetter(painter, QStringLiteral("x"), letterFont(12), QRect(0, 2, 10, 14));
    // The small digit sits right of the x in a 7 × 8 box: at the top for superscript (y 0 to 7),
    // at the bottom for subscript (y 8 to 15).
    const int top = superscript ? 0 : 8;
    drawLetter(painter, QStringLiteral("2"), letterFont(8), QRect(9, top, 7, 8));
}

void drawBullets(QPainter& painter) {
    for (int y : {3, 8, 13}) {
        // Each bullet is a 3 × 3 square over rows y − 1 to y + 1 at x 1 to 3; its text line runs
        // from x 6 to 14.
        painter.fillRect(1, y - 1, 3, 3, Qt::black);
        painter.drawLine(6, y, 14, y);
    }
}

void drawPicture(QPainter& painter, FormatPicture picture) {
    // Each letter case changes only this local copy, so bold, italic and underline never mix.
    QFont font = letterFont(14);
    switch (picture) {
    case FormatPicture::Bold:
        font.setBold(true);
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
        return drawLines(painter, {{{1, 14}, {1, 9}, {1, 14}, {1, 9}}});
    case FormatPicture::AlignCenter:
        // Centred lines {4, 8} run from x 4 to 11, inside the full lines from 1 to 14.
        return drawLines(painter, {{{1, 14}, {4, 8}, {1, 14}, {4, 8}}});
    case FormatPicture::AlignRight:
        // Right-aligned short lines {6, 9} end at x 14, the same right edge as the full lines.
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

// Top-bar pictures are drawn on 32 × 32.
constexpr int kCommandSize = 32;

// A page with a magnifying glass over its lower right corner.
void drawPrintPreview(QPainter& painter) {
    painter.setBrush(Qt::white);
    painter.drawRect(5, 2, 18, 24);
    // Three text lines on the page, at y 7, 11 and 15.
    for (int y = 7; y <= 15; y += 4)
        painter.drawLine(9, y, 19, y);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(200, 225, 255));
    painter.drawEllipse(QPoint(20, 20), 6, 6);
    // The handle starts at the lens's lower right and points outward to the corner; round caps
    // soften its ends.
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(24, 24, 29, 29);
}

// An envelope.
void drawMail(QPainter& painter) {
    painter.setBrush(Qt::white);
    painter.drawRect(3, 8, 26, 17);
    painter.drawPolyline(QPolygon({QPoint(3, 8), QPoint(16, 18), QPoint(29, 8)}));
}

// A five-pointed star.
void drawFavourite(QPainter& painter) {
    QPainterPath star;
    // The path starts at the top point and then alternates inner and outer corners round the star
    // before closing.
    star.moveTo(16, 2);
    for (const QPoint corner :
         {QPoint(20, 12), QPoint(30, 12), QPoint(22, 18), QPoint(25, 29), QPoint(16, 22),
          QPoint(7, 29), QPoint(10, 18), QPoint(2, 12), QPoint(12, 12)})
        star.lineTo(corner);
    star.closeSubpath();
    painter.setBrush(QColor(250, 200, 40));
    painter.drawPath(star);
}

QIcon drawnCommandIcon(void (*draw)(QPainter&)) {
    QPixmap pixmap(kCommandSize, kCommandSize);
    // A new QPixmap holds undefined contents, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    draw(painter);
    // Painting is finished before the pixmap goes into the icon.
    painter.end();
    return QIcon(pixmap);
}

} // namespace

QIcon formatButtonIcon(FormatPicture picture) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    drawPicture(painter, picture);
    painter.end();
    return QIcon(pixmap);
}

QIcon commandIcon(WindowCommand command) {
    switch (command) {
    case WindowCommand::PrintPreview:
        // fromTheme returns the drawn fallback when the theme has no icon of that name.
        return QIcon::fromTheme(QStringLiteral("document-print-preview"),
                                drawnCommandIcon(drawPrintPreview));
    case WindowCommand::Mail:
        return QIcon::fromTheme(QStringLiteral("mail-send"), drawnCommandIcon(drawMail));
    case WindowCommand::AddFavourite:
        return QIcon::fromTheme(QStringLiteral("bookmark-new"), drawnCommandIcon(drawFavourite));
    // The null icon makes giveCommandIcons leave that button's standard picture in place.
    default:
        return {};
    }
}

void giveCommandIcons(const QList<QObject*>& buttons, std::span<const CommandLook> looks) {
    // The button iterator advances only on top-bar looks; once the buttons run out, the remaining
    // looks are skipped.
    auto button = buttons.begin();
    for (const CommandLook& look : looks) {
        if (look.place != CommandPlace::TopBar || button == buttons.end())
            continue;
        // The iterator advances even when the object is not a button, so later buttons stay paired
        // with their own looks.
        auto* made = qobject_cast<QAbstractButton*>(*button++);
        if (const QIcon icon = commandIcon(look.command); made != nullptr && !icon.isNull())
            made->setIcon(icon);
    }
}

} // namespace pelvano::reading
