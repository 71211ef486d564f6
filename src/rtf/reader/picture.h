#pragma once

#include "control_words.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSizeF>

#include <string_view>

// A \pict group: its kind, sizes and data, and the image the document shows for it.
namespace pelvano::rtf {

struct PictureData {
    PictureKind kind = PictureKind::Other;
    // \picwgoal, \pichgoal in twips; 0 when not given.
    int goalWidth = 0;
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
    QByteArray bytes;
    // The group's bytes from its first control word through its closing brace, a view into
    // the data being read; empty when the group was cut short.
    QByteArrayView original;
    // An object shown by this picture: kept whole even when the picture can be shown.
    bool wholeObject = false;

    // Hex digits of the data; anything else between them is ignored.
    void appendHex(std::string_view text);

private:
    int pendingNibble_ = -1;
};

// The decoded PNG or JPEG; a null image for other kinds and undecodable data.
QImage decodedImage(const PictureData& picture);

// The grey box shown for a picture that cannot be decoded.
QImage placeholderImage();

// The size shown, in pixels: the goal size scaled, else the image's own size; a page at most.
QSizeF pictureDisplaySize(const PictureData& picture, const QImage& image);

} // namespace pelvano::rtf
