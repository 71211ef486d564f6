/*
 * Handles paragraph, cell and row ends and pictures for the interpreter. Each step flushes the
 * pending text run first and lets the block layout make any pending break, cell move or table
 * change. Only then does the sink receive the block's formats or the picture, so content lands in
 * the block and cell it belongs to.
 */
#include "rtf/interpreter.h"

#include "rtf/content_sink.h"
#include "rtf/units.h"

#include <algorithm>

namespace pelvano::rtf {
namespace {

// Goal sizes (twips) and scales (percent) alike: past a page neither means anything.
int pictureLength(const Token& token) {
    // A missing parameter counts as 0, and values are held between 0 and one page height, so a
    // negative goal becomes 0.
    return std::clamp(token.hasParameter ? token.parameter : 0, 0, kPageHeightTwips);
}

} // namespace

void Interpreter::endParagraph() {
    flushRun();
    // The layout is brought to the paragraph's depth before the sink formats the block being
    // ended.
    layout_.prepare(state().paragraph.depth());
    sink_.formatBlock(state().paragraph, state().character);
    layout_.endParagraph();
}

void Interpreter::endCell(int level) {
    flushRun();
    layout_.prepare(level);
    sink_.formatBlock(state().paragraph, state().character);
    layout_.endCell(level);
}

void Interpreter::endRow(int level) {
    flushRun();
    // The sink hears of a row only when a table of that level is open. The level is clamped to 1
    // through kMaxTableDepth again before it indexes rowBoundaries_.
    if (layout_.endRow(level))
        sink_.endRow(rowBoundaries_[std::clamp(level, 1, BlockLayout::kMaxTableDepth)]);
}

void Interpreter::insertPicture() {
    // A hidden picture inserts nothing, but its data is still reset, so the next picture starts
    // from defaults.
    if (!state().character.hidden) {
        flushRun();
        layout_.prepare(state().paragraph.depth());
        sink_.insertPicture(picture_);
    }
    picture_ = PictureData();
}

void Interpreter::pictureProperty(Action action, int code, const Token& token) {
    // Picture properties outside a picture destination are ignored.
    if (state().destination != Destination::Picture)
        return;
    switch (action) {
    case Action::PictureKind:
        picture_.kind = PictureKind(code);
        break;
    case Action::PictureGoalWidth:
        picture_.goalWidth = pictureLength(token);
        break;
    case Action::PictureGoalHeight:
        picture_.goalHeight = pictureLength(token);
        break;
    case Action::PictureScaleX:
        picture_.scaleX = pictureLength(token);
        break;
    case Action::PictureScaleY:
        picture_.scaleY = pictureLength(token);
        break;
    default:
        break;
    }
}

} // namespace pelvano::rtf
