#pragma once

#include "content_sink.h"

#include <QtGlobal>

#include <vector>

// Counts what reading a document produces without building it: characters, blocks (paragraphs
// and table cells), an estimate of its length in pages, and the final size of every table.
// The document sink opens each table at that size, since growing a QTextTable row by row
// re-indexes all its cells each time.
namespace pelvano::rtf {

struct TableShape {
    int rows = 1;
    int columns = 1;
};

struct MeasureCaps {
    qsizetype characters;
    qsizetype blocks;
    qsizetype pages;
};

class MeasureSink final : public ContentSink {
public:
    // Counting stops, and so does the reader, once a count passes its cap.
    explicit MeasureSink(const MeasureCaps& caps) : caps_(caps) {}

    bool wantsFormatting() const override { return false; }
    bool wantsMore() const override { return !capPassed_; }
    void insertText(QStringView text, const CharState& format) override;
    void insertPicture(const PictureData&) override;
    void formatBlock(const ParaState& paragraph, const CharState& format) override;
    void breakBlock() override;
    void startPage() override;
    void openTable() override;
    void enterCell(int row, int column) override;
    void closeTable() override;

    qsizetype characters() const { return characters_; }
    // The blocks of the text and of the full grid of every table seen so far.
    qsizetype blocks() const;
    // Pages of US Letter that the document would fill, rounded up. An upper estimate: every
    // character is taken as wide as a wide letter of its size, a paragraph's lines as narrowed
    // by its indents, and a table's cells as stacked rather than side by side.
    qsizetype pages() const;
    // In the order the tables open; a table the reader never closed has the size it reached.
    std::vector<TableShape> takeTableShapes() { return std::move(shapes_); }

private:
    void addHeight(qreal pixels);
    void checkCaps();

    const MeasureCaps caps_;
    qsizetype characters_ = 0;
    // Text blocks and the cells of closed tables; open tables count through their shapes.
    qsizetype closedBlocks_ = 1;
    qreal height_ = 0;
    // Width times height of the text of the paragraph not yet ended, laid out in one line.
    qreal paragraphArea_ = 0;
    bool capPassed_ = false;
    std::vector<TableShape> shapes_;
    // Indices into shapes_ of the tables open at the current position, innermost last.
    std::vector<std::size_t> open_;
};

} // namespace pelvano::rtf
