#pragma once

#include <QtGlobal>

// Measures shared by the RTF reader and writer. RTF lengths are twips (1/1440 inch); the
// document model holds block margins, indents, paragraph spacing, table column widths and
// image sizes in pixels of a 96 dpi device, so one pixel is 15 twips. Font sizes are
// half-points in RTF (\fs) and points in QTextCharFormat. Converting only through these
// functions lets a length survive reading and writing unchanged.
//
// The model the reader builds, which the writer reads back:
// - every \par ends the block it closes; a final \par makes no empty block, so a writer ends
//   every block, the last one included, with \par;
// - a line break inside a paragraph (\line) is U+2028 in the block's text;
// - bullets and numbering are QTextList items (ListDisc, ListDecimal, ...), list indent is the
//   RTF level + 1; the block keeps its own \li, \ri and \fi;
// - links are runs with anchorHref; pictures are QTextImageFormat whose name is the URL of a
//   QImage document resource (QTextDocument::ImageResource).
namespace pelvano::rtf {

inline constexpr int kTwipsPerPixel = 15;

constexpr qreal twipsToPixels(int twips) {
    return qreal(twips) / kTwipsPerPixel;
}
constexpr int pixelsToTwips(qreal pixels) {
    return qRound(pixels * kTwipsPerPixel);
}
constexpr qreal halfPointsToPoints(int halfPoints) {
    return qreal(halfPoints) / 2;
}
constexpr int pointsToHalfPoints(qreal points) {
    return qRound(points * 2);
}

} // namespace pelvano::rtf
