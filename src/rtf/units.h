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
//   RTF level + 1; the block keeps its own \li, \ri and \fi, except for an item whose label
//   hangs in a negative \fi (hanging_label.h);
// - links are runs with anchorHref; pictures are QTextImageFormat whose name is the URL of a
//   QImage document resource (QTextDocument::ImageResource).
namespace pelvano::rtf {

inline constexpr int kTwipsPerPixel = 15;

// What a page can hold. The reader clamps every size and length to these ranges, so that no
// value, however absurd, asks the layout for lines without width or pages beyond counting.
// The page is US Letter, the larger of the usual pages: 8.5 x 11 inches.
inline constexpr int kPageWidthTwips = 12240;
inline constexpr int kPageHeightTwips = 15840;
// Its text line between one-inch margins: 6.5 inches.
inline constexpr int kPageLineTwips = 9360;
// Font sizes from 1 to 144 points: the range the formatting bar's size box offers.
inline constexpr int kMinHalfPoints = 2;
inline constexpr int kMaxHalfPoints = 288;
// Left, right and first-line indents: at most a third of the text line each, so that the left
// and right indents leave a third of the line to the text; outdents reach one inch into the
// margin.
inline constexpr int kMinIndentTwips = -1440;
inline constexpr int kMaxIndentTwips = kPageLineTwips / 3;
// Space before and after a paragraph: up to one inch each.
inline constexpr int kMaxParagraphSpaceTwips = 1440;
// Cell boundaries (\cellx): across a page turned sideways at most.
inline constexpr int kMaxCellBoundaryTwips = kPageHeightTwips;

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
