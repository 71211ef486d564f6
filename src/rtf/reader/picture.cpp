/*
 * Turns the data of a \pict group into what the document shows. appendHex packs hex digits into
 * bytes, decodedImage decodes PNG or JPEG bytes, and pictureDisplaySize picks the size shown on
 * each axis. placeholderImage gives a grey square with a darker border for pictures that cannot be
 * decoded.
 */
#include "picture.h"

#include "hex_digit.h"
#include "rtf/units.h"

#include <QColor>

#include <algorithm>

namespace pelvano::rtf {
namespace {

constexpr int kPlaceholderSide = 16;

qreal side(int goalTwips, int scalePercent, int imagePixels, int pageTwips) {
    // Scale percentages are held to 1 through 1000, so 50 halves the size and a 0 or negative
    // scale acts as 1%.
    const qreal scale = std::clamp(scalePercent, 1, 1000) / 100.0;
    // A missing goal size (0) falls back to the image's own pixels; a null image has width 0,
    // which the clamp below raises to 1.
    const qreal pixels = goalTwips > 0 ? twipsToPixels(goalTwips) : imagePixels;
    // The result lies between one pixel and the page's extent on that axis.
    return std::clamp(pixels * scale, 1.0, twipsToPixels(pageTwips));
}

} // namespace

QImage placeholderImage() {
    QImage image(kPlaceholderSide, kPlaceholderSide, QImage::Format_RGB32);
    image.fill(QColor(0xe0, 0xe0, 0xe0));
    // One pass along the side draws all four one-pixel edges.
    for (int i = 0; i < kPlaceholderSide; ++i) {
        const QRgb edge = qRgb(0x90, 0x90, 0x90);
        image.setPixel(i, 0, edge);
        image.setPixel(i, kPlaceholderSide - 1, edge);
        image.setPixel(0, i, edge);
        image.setPixel(kPlaceholderSide - 1, i, edge);
    }
    return image;
}

void PictureData::appendHex(std::string_view text) {
    for (char c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            continue;
        // A lone digit waits in pendingNibble_ across calls, so hex split between text runs still
        // pairs up; an odd final digit stays pending.
        if (pendingNibble_ < 0) {
            pendingNibble_ = digit;
        } else {
            // The high nibble comes first: the digits '4' then 'f' give 4 × 16 + 15 = 0x4f.
            bytes.append(char(pendingNibble_ * 16 + digit));
            pendingNibble_ = -1;
        }
    }
}

QImage decodedImage(const PictureData& picture) {
    if (picture.kind == PictureKind::Other)
        return {};
    return QImage::fromData(picture.bytes, picture.kind == PictureKind::Png ? "PNG" : "JPEG");
}

QSizeF pictureDisplaySize(const PictureData& picture, const QImage& image) {
    return {side(picture.goalWidth, picture.scaleX, image.width(), kPageWidthTwips),
            side(picture.goalHeight, picture.scaleY, image.height(), kPageHeightTwips)};
}

} // namespace pelvano::rtf
