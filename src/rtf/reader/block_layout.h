#pragma once

#include <vector>

// Turns RTF's paragraph and table marks into block breaks, table openings and cell moves.
// Breaks are made lazily, when content follows: a document's final \par makes no empty block,
// and a table's own frame separates it from the paragraph before it. A page break is told to
// the sink before the content that starts the new page; one at the end of a cell or of the
// document starts none.
namespace pelvano::rtf {

class ContentSink;

class BlockLayout {
public:
    static constexpr int kMaxTableDepth = 8;
    static constexpr int kMaxColumns = 64;

    explicit BlockLayout(ContentSink& sink) : sink_(sink) {}

    bool isReadyFor(int depth) const { return settled_ && depth == int(tables_.size()); }
    // Makes the pending break or cell move before content at table depth `depth`.
    void prepare(int depth);
    void endParagraph(bool startsPage);
    bool hasPendingBreak() const { return pendingBreak_; }
    // After prepare(level): the next content at this level goes to the next cell.
    void endCell(int level);
    // False when no table of that level is open.
    bool endRow(int level);
    int openTables() const { return int(tables_.size()); }
    void finish();

private:
    struct OpenTable {
        int row = 0;
        int column = 0;
        bool nextCell = false;
        bool nextRow = false;
    };

    void moveToPendingCell(OpenTable& table);
    void openTable();
    void closeTable();

    ContentSink& sink_;
    std::vector<OpenTable> tables_;
    bool pendingBreak_ = false;
    bool pendingPage_ = false;
    bool settled_ = true;
};

} // namespace pelvano::rtf
