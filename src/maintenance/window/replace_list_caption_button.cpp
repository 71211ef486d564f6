/*
 * Draws a push button whose caption wraps at its spaces. wrappedBounds measures the widest
 * space-separated word and has the font metrics wrap the whole caption to that width. sizeHint
 * adds the margin on every side of that extent, and paintEvent draws the frame without text and
 * then the wrapped caption centred in the button.
 */
#include "replace_list_caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace pelvano::maintenance {

namespace {

constexpr int kMargin = 6;
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

WrappedCaptionButton::WrappedCaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

QRect WrappedCaptionButton::wrappedBounds() const {
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString& word : text().split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    // The width is one pixel over the widest word's advance so that word fits on its line, and a
    // height of 0 leaves boundingRect to report the height the wrapped lines need.
    return metrics.boundingRect(QRect(0, 0, widest + 1, 0), kTextFlags, text());
}

QSize WrappedCaptionButton::sizeHint() const {
    return wrappedBounds().size() + QSize(2 * kMargin, 2 * kMargin);
}

void WrappedCaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The text is cleared so the style draws only the frame; the caption is then drawn wrapped
    // below instead of on one line.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QRect area = wrappedBounds();
    area.moveCenter(rect().center());
    painter.drawItemText(area, kTextFlags, palette(), isEnabled(), text(), QPalette::ButtonText);
}

} // namespace pelvano::maintenance
