/*
 * Writes an inline image as a \pict group. A group kept from reading goes back unchanged.
 * Otherwise the image resource the format names is fetched from the document and turned into PNG
 * or JPEG bytes with a pixel size. Those bytes are written in hex with that size and the shown
 * size in twips.
 */
#include "picture_writer.h"

#include "rtf/kept_group.h"
#include "rtf/units.h"
#include "writer_context.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

namespace pelvano::rtf {

namespace {

struct PictureData {
    QByteArrayView blip;
    QByteArray bytes;
    QSize pixels;
};

QSize pixelSizeOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer).size();
}

PictureData pngOf(const QImage& image) {
    PictureData picture{"\\pngblip", {}, image.size()};
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return picture;
}

// Encoded PNG and JPEG data goes out unchanged; anything else is decoded and saved as PNG.
PictureData pictureOf(const QVariant& resource) {
    if (resource.userType() == QMetaType::QImage)
        return pngOf(resource.value<QImage>());
    if (resource.userType() == QMetaType::QPixmap)
        return pngOf(resource.value<QPixmap>().toImage());
    const QByteArray bytes = resource.toByteArray();
    // Data starting with the PNG or JPEG signature is written as it stands; QImageReader reports
    // its size.
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return {"\\pngblip", bytes, pixelSizeOf(bytes)};
    if (bytes.startsWith("\xff\xd8\xff"))
        return {"\\jpegblip", bytes, pixelSizeOf(bytes)};
    // Any other bytes are decoded; bytes that do not decode give a null image, whose empty PNG
    // data makes writePicture write nothing.
    return pngOf(QImage::fromData(bytes));
}

// The shown size: the format's width and height, a missing one in the image's proportion.
QSizeF shownSize(const QTextImageFormat& format, QSize pixels) {
    const qreal width = format.width();
    const qreal height = format.height();
    if (width > 0 && height > 0)
        return {width, height};
    // With one side set, the other keeps the image's proportion: width 200 for a 400 x 300 image
    // gives height 150.
    if (width > 0)
        return {width, width * pixels.height() / pixels.width()};
    if (height > 0)
        return {height * pixels.width() / pixels.height(), height};
    // With neither set, the image's own pixel size is shown.
    return pixels;
}

void writeHex(RtfOutput& out, const QByteArray& bytes) {
    // Lines of 64 bytes, as the rich-edit control breaks them.
    constexpr qsizetype bytesPerLine = 64;
    // Each line begins with a line break, so the hex starts on its own line.
    for (qsizetype at = 0; at < bytes.size(); at += bytesPerLine) {
        out.lineBreak();
        out.symbol(bytes.mid(at, bytesPerLine).toHex());
    }
}

} // namespace

void writePicture(WriterContext& context, const QTextImageFormat& format) {
    const QVariant kept = format.property(kKeptGroupProperty);
    if (kept.userType() == QMetaType::QByteArray) {
        context.body.symbol(kept.toByteArray());
        return;
    }
    const QVariant resource =
        context.document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    const PictureData picture = pictureOf(resource);
    if (picture.bytes.isEmpty() || picture.pixels.isEmpty())
        return;
    const QSizeF shown = shownSize(format, picture.pixels);
    RtfOutput& out = context.body;
    out.openGroup();
    out.controlWord("\\pict");
    out.controlWord(picture.blip);
    // \picw and \pich are image pixels; the goals are the shown size in twips, so 150 px becomes
    // 2250.
    out.controlWord("\\picw", picture.pixels.width());
    out.controlWord("\\pich", picture.pixels.height());
    out.controlWord("\\picwgoal", pixelsToTwips(shown.width()));
    out.controlWord("\\pichgoal", pixelsToTwips(shown.height()));
    writeHex(out, picture.bytes);
    out.closeGroup();
}

} // namespace pelvano::rtf
