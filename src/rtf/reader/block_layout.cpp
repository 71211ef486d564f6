/*
 * Tracks the stack of open tables along with a pending block break and a pending page start.
 * endParagraph, endCell and endRow only record what should happen next. prepare, which runs before
 * each piece of content, acts on that record: it starts a pending page, closes tables deeper than
 * the content and moves the innermost table to its pending cell or row. It then opens tables down
 * to the content's depth and finally makes any pending break.
 */
#include "block_layout.h"

#include "content_sink.h"

#include <algorithm>
#include <utility>

namespace pelvano::rtf {

void BlockLayout::prepare(int depth) {
    depth = std::clamp(depth, 0, kMaxTableDepth);
    // exchange reads and clears the flag in one step, so a page start is told only once.
    if (std::exchange(pendingPage_, false))
        sink_.startPage();
    while (int(tables_.size()) > depth)
        closeTable();
    // At equal depth the innermost table takes its pending move. When deeper tables must open,
    // each current innermost table moves first, so the new table goes into the cell that was
    // pending.
    if (!tables_.empty() && int(tables_.size()) == depth)
        moveToPendingCell(tables_.back());
    while (int(tables_.size()) < depth) {
        if (!tables_.empty())
            moveToPendingCell(tables_.back());
        openTable();
    }
    // A cell or row move clears pendingBreak_, so a paragraph end followed by a new cell adds no
    // empty block.
    if (pendingBreak_) {
        sink_.breakBlock();
        pendingBreak_ = false;
    }
    settled_ = true;
}

void BlockLayout::endParagraph(bool startsPage) {
    pendingBreak_ = true;
    pendingPage_ = startsPage;
    settled_ = false;
}

void BlockLayout::endCell(int level) {
    // A cell end at a depth other than the open one is ignored.
    if (int(tables_.size()) != std::clamp(level, 1, kMaxTableDepth))
        return;
    tables_.back().nextCell = true;
    pendingBreak_ = false;
    pendingPage_ = false;
    settled_ = false;
}

bool BlockLayout::endRow(int level) {
    level = std::clamp(level, 1, kMaxTableDepth);
    if (int(tables_.size()) < level)
        return false;
    // Deeper tables still open close first. A row end of level 1 with two tables open closes the
    // inner one.
    while (int(tables_.size()) > level)
        closeTable();
    OpenTable& table = tables_.back();
    table.nextRow = true;
    table.nextCell = false;
    pendingBreak_ = false;
    pendingPage_ = false;
    settled_ = false;
    return true;
}

void BlockLayout::finish() {
    while (!tables_.empty())
        closeTable();
}

void BlockLayout::moveToPendingCell(OpenTable& table) {
    if (table.nextRow) {
        ++table.row;
        table.column = 0;
        sink_.enterCell(table.row, table.column);
        pendingBreak_ = false;
    } else if (table.nextCell) {
        // Cells past the widest row a table may have stay in its last cell.
        if (table.column + 1 < kMaxColumns) {
            ++table.column;
            sink_.enterCell(table.row, table.column);
            pendingBreak_ = false;
        } else {
            // From column 63 onward, another cell end only breaks the block, so the 65th cell's
            // content becomes a new block in column 63.
            pendingBreak_ = true;
        }
    }
    table.nextRow = false;
    table.nextCell = false;
}

void BlockLayout::openTable() {
    sink_.openTable();
    tables_.emplace_back();
    pendingBreak_ = false;
}

void BlockLayout::closeTable() {
    sink_.closeTable();
    tables_.pop_back();
    pendingBreak_ = false;
    // Clearing settled_ makes isReadyFor false, so the next content goes through prepare again.
    settled_ = false;
}

} // namespace pelvano::rtf
