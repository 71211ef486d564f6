#pragma once

#include "reader_state.h"

#include <QList>
#include <QStringView>

// What the reader produces, in document order: text runs, block breaks, tables and pictures.
// The document sink builds a QTextDocument from it, the text sink only its plain text; both
// see the same calls, which is what keeps the two texts equal.
namespace pelvano::rtf {

struct PictureData;

class ContentSink {
public:
    virtual ~ContentSink() = default;

    // False when runs need not be split where their formatting changes and pictures need
    // not be decoded.
    virtual bool wantsFormatting() const = 0;
    // False once the sink needs nothing more; the reader then stops where it is.
    virtual bool wantsMore() const { return true; }

    virtual void insertText(QStringView text, const CharState& format) = 0;
    virtual void insertPicture(const PictureData&) {}
    // The formats of the block being ended.
    virtual void formatBlock(const ParaState&, const CharState&) {}
    // Starts a new block after the current one.
    virtual void breakBlock() = 0;
    // The next block or table, the one the next formatBlock or openTable makes, starts a page.
    virtual void startPage() {}
    // A table of one cell at the current position; content goes to its first cell.
    virtual void openTable() = 0;
    // Content goes to the given cell of the innermost table, which grows to hold it.
    virtual void enterCell(int row, int column) = 0;
    // The cell boundaries (\cellx, twips) of the row just ended.
    virtual void endRow(const QList<int>&) {}
    // Content goes to the position after the innermost table.
    virtual void closeTable() = 0;
};

} // namespace pelvano::rtf
