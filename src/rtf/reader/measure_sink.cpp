/*
 * Estimates a document's size as the reader feeds it content. Text adds to the character count and
 * to an area for the paragraph still open, and formatBlock turns that area into height once the
 * paragraph ends. Tables add their grid of cells to the block count. Height builds up in pixels
 * across the whole document, and pages() divides it, plus any unfinished paragraph, by one page's
 * text height. Every step that can raise a count calls checkCaps(), which sets capPassed_ so that
 * wantsMore() stops the reader.
 */
#include "measure_sink.h"

#include "rtf/units.h"

#include <algorithm>
#include <cmath>

namespace pelvano::rtf {
namespace {

// One full-width line in pixels; a paragraph's area divided by a line width gives the height of
// its text.
constexpr qreal kLineWidth = twipsToPixels(kPageLineTwips);
// The text height of a page between one-inch margins.
constexpr qreal kPageHeight = twipsToPixels(kPageHeightTwips - 2 * 1440);

// Points become pixels at 96 per 72, so a 12-point size gives 16 pixels.
constexpr qreal fontPixels(const CharState& format) {
    return halfPointsToPoints(format.halfPoints) * 96 / 72;
}

constexpr qreal lineHeight(const CharState& format) {
    // Lines are 1.2 times the font size, so 16-pixel text gives 19.2-pixel lines.
    return 1.2 * fontPixels(format);
}

} // namespace

qsizetype MeasureSink::blocks() const {
    // An open table counts its whole current grid, so one still open at 3 rows by 2 columns adds
    // 6; closeTable moves that same product into closedBlocks_.
    qsizetype blocks = closedBlocks_;
    for (std::size_t index : open_)
        blocks += qsizetype(shapes_[index].rows) * shapes_[index].columns;
    return blocks;
}

qsizetype MeasureSink::pages() const {
    // The open paragraph is measured as if it were laid out at full width. A height of 0 gives 0
    // pages, and any height above 0 gives at least 1.
    return qsizetype(std::ceil((height_ + paragraphArea_ / kLineWidth) / kPageHeight));
}

void MeasureSink::insertText(QStringView text, const CharState& format) {
    characters_ += text.size();
    // Each character is 0.6 of the font size wide, so 10 characters of 16-pixel text add 10 × 9.6
    // × 19.2 = 1843.2 square pixels.
    const qreal characterWidth = 0.6 * fontPixels(format);
    paragraphArea_ += qreal(text.size()) * characterWidth * lineHeight(format);
    checkCaps();
}

void MeasureSink::insertPicture(const PictureData&) {
    ++characters_;
    // A picture counts as one character and is taken as a whole page tall, whatever its real size.
    addHeight(twipsToPixels(kPageHeightTwips));
}

// The paragraph's text fills the width its column and indents leave it, a character at least.
void MeasureSink::formatBlock(const ParaState& paragraph, const CharState& format) {
    // Cells of the innermost open table share the line equally, so each cell of a 3-column table
    // gets a third of kLineWidth.
    const qreal column = open_.empty() ? kLineWidth : kLineWidth / shapes_[open_.back()].columns;
    const qreal indents =
        twipsToPixels(std::max(paragraph.leftIndent, 0) + std::max(paragraph.rightIndent, 0));
    // The floor of one character width stops large indents from giving a zero or negative width
    // before the division.
    const qreal width = std::max(column - indents, 0.6 * fontPixels(format));
    const qreal text = paragraphArea_ / width;
    paragraphArea_ = 0;
    // Each paragraph also gets its spacing and one extra line, so an empty paragraph still takes a
    // line.
    addHeight(text + twipsToPixels(paragraph.spaceBefore + paragraph.spaceAfter) +
              lineHeight(format));
}

void MeasureSink::breakBlock() {
    ++closedBlocks_;
    checkCaps();
}

void MeasureSink::startPage() {
    // Height is rounded up to the next page boundary. A height already on a boundary, 0 included,
    // stays put, so page breaks in a row add nothing.
    height_ = std::ceil(height_ / kPageHeight) * kPageHeight;
    checkCaps();
}

void MeasureSink::openTable() {
    // The table's frame separates it from the block before it.
    ++closedBlocks_;
    // The index recorded is that of the shape added next, which keeps open_ in step with shapes_.
    open_.push_back(shapes_.size());
    shapes_.emplace_back();
    checkCaps();
}

void MeasureSink::enterCell(int row, int column) {
    TableShape& shape = shapes_[open_.back()];
    // Rows and columns only grow, to the largest zero-based index seen plus one; a cell at row 2
    // makes at least 3 rows.
    shape.rows = std::max(shape.rows, row + 1);
    shape.columns = std::max(shape.columns, column + 1);
    checkCaps();
}

void MeasureSink::closeTable() {
    const TableShape& shape = shapes_[open_.back()];
    // Closing changes no count, so no cap check is needed here.
    closedBlocks_ += qsizetype(shape.rows) * shape.columns;
    open_.pop_back();
}

void MeasureSink::addHeight(qreal pixels) {
    height_ += pixels;
    checkCaps();
}

void MeasureSink::checkCaps() {
    // Once set, the flag stays set. Short-circuiting means pages() is only worked out when the
    // cheaper tests have not already passed a cap.
    capPassed_ = capPassed_ || characters_ > caps_.characters || blocks() > caps_.blocks ||
                 pages() > caps_.pages;
}

} // namespace pelvano::rtf
