/*
 * Writes the reader's text runs, pictures, paragraph formats and tables into a QTextDocument
 * through one cursor. The cursor moves into table cells and, after each table, past it. The
 * character format is cached against the last CharState. Open lists are kept under a packed key so
 * that later paragraphs of the same list rejoin them. A page break requested by startPage waits in
 * a flag until the next block or table takes it. Tables open at the shapes of a measuring pass,
 * taken in opening order, and grow when a cell arrives outside them.
 */
#include "document_sink.h"

#include "formats.h"
#include "picture.h"
#include "rtf/kept_group.h"
#include "rtf/units.h"

#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <utility>

namespace pelvano::rtf {
namespace {

// Packs a list's identity into one key: the source in the top byte, the style in bits 48–55, the
// level from bit 40, and the override number in the low 32 bits. Example: a source of value 2,
// style 1, level 0 and override 5 gives 2<<56 | 1<<48 | 5.
quint64 listKey(const ParaState& paragraph, int style) {
    const ListRef& list = paragraph.list;
    return quint64(list.source) << 56 | quint64(quint8(style)) << 48 | quint64(list.level) << 40 |
           quint32(list.override);
}

// Only lists that come from \ls overrides stay open when a paragraph that is not a list item comes
// between their items. The check compares the key's top byte with the Override source.
bool continuesAcrossParagraphs(quint64 key) {
    return key >> 56 == quint64(ListRef::Source::Override);
}

} // namespace

DocumentSink::DocumentSink(QTextDocument& document, const DocumentTables& tables,
                           std::vector<TableShape> tableShapes)
    : document_(document), documentTables_(tables), cursor_(&document),
      tableShapes_(std::move(tableShapes)) {}

// Converts the state to a format only when it differs from the last state converted, so
// consecutive runs in one state reuse the cached format. The returned reference changes with the
// next call that has a different state.
const QTextCharFormat& DocumentSink::format(const CharState& state) {
    if (!hasFormat_ || !(state == formatState_)) {
        format_ = charFormat(state, documentTables_);
        formatState_ = state;
        hasFormat_ = true;
    }
    return format_;
}

void DocumentSink::insertText(QStringView text, const CharState& state) {
    cursor_.insertText(text.toString(), format(state));
}

// A picture the document cannot show keeps its original group, and so does an object.
void DocumentSink::insertPicture(const PictureData& picture) {
    // A picture that does not decode is shown as a placeholder image. This decoded flag also
    // decides below whether the original group travels with the image.
    QImage image = decodedImage(picture);
    const bool decoded = !image.isNull();
    if (!decoded)
        image = placeholderImage();
    // The counter is incremented before use, so names start at 1 and each picture gets its own
    // resource name without overwriting an earlier one.
    const QString name = QStringLiteral("rtf-picture-%1").arg(++pictures_);
    document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
    const QSizeF size = pictureDisplaySize(picture, image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(size.width());
    format.setHeight(size.height());
    // The raw group is attached only when there is one and either it belongs to an object or the
    // image did not decode. A decoded plain picture carries only its image.
    if (!picture.original.isEmpty() && (picture.wholeObject || !decoded))
        format.setProperty(kKeptGroupProperty, keptGroup(picture.original));
    cursor_.insertImage(format);
}

void DocumentSink::formatBlock(const ParaState& paragraph, const CharState& state) {
    QTextBlockFormat block = blockFormat(paragraph);
    // std::exchange reads and clears the pending break together, so only the first block after
    // \page starts a new page.
    if (std::exchange(startsPage_, false))
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor_.setBlockFormat(block);
    // A block of length 1 holds only its terminator, so it is empty. Giving it the block character
    // format lets an empty paragraph keep the run's font and size.
    if (cursor_.block().length() == 1)
        cursor_.setBlockCharFormat(format(state));
    // Changed after joining: joining sets the block's list, which a new block format would drop.
    const QTextList* list = joinList(paragraph);
    if (list && hasHangingLabel(paragraph))
        cursor_.mergeBlockFormat(
            hangingLabelChange(paragraph, list->format().indent() * document_.indentWidth()));
}

// A paragraph that is not a list item closes every open list except the override lists. A list
// item joins the open list with the same key, or else creates a new list at the cursor and records
// it under that key.
QTextList* DocumentSink::joinList(const ParaState& paragraph) {
    const QTextListFormat list = listFormat(paragraph, documentTables_);
    if (list.style() == QTextListFormat::ListStyleUndefined) {
        lists_.removeIf([](auto entry) { return !continuesAcrossParagraphs(entry.key()); });
        return nullptr;
    }
    const quint64 key = listKey(paragraph, list.style());
    QTextList* open = lists_.value(key);
    if (open) {
        open->add(cursor_.block());
        return open;
    }
    open = cursor_.createList(list);
    lists_.insert(key, open);
    return open;
}

// The new block starts with default block and character formats; formatBlock later sets the
// formats of the current block.
void DocumentSink::breakBlock() {
    cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void DocumentSink::startPage() {
    startsPage_ = true;
}

void DocumentSink::openTable() {
    QTextTableFormat format;
    format.setBorder(1);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    // A pending page break goes to the table instead of a block, and is cleared here.
    if (std::exchange(startsPage_, false))
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // Shapes are used in the order tables open. A table beyond the measured ones gets a default
    // TableShape and grows in enterCell.
    const TableShape shape =
        tablesOpened_ < tableShapes_.size() ? tableShapes_[tablesOpened_] : TableShape();
    ++tablesOpened_;
    QTextTable* table = cursor_.insertTable(shape.rows, shape.columns, format);
    openTables_.push_back({table, {}});
    cursor_ = table->cellAt(0, 0).firstCursorPosition();
}

// Grows the innermost open table so that the cell exists, then puts the cursor at the cell's
// start. Example: row 3 in a 2-row table appends 2 rows.
void DocumentSink::enterCell(int row, int column) {
    QTextTable* table = openTables_.back().table;
    if (row >= table->rows())
        table->appendRows(row + 1 - table->rows());
    if (column >= table->columns())
        table->appendColumns(column + 1 - table->columns());
    cursor_ = table->cellAt(row, column).firstCursorPosition();
}

// Each row's boundaries replace the previous row's, so the last row of a table decides its column
// widths when the table closes.
void DocumentSink::endRow(const QList<int>& boundaries) {
    openTables_.back().boundaries = boundaries;
}

void DocumentSink::closeTable() {
    const OpenTable open = openTables_.back();
    openTables_.pop_back();
    applyColumnWidths(open);
    // lastPosition() + 1 is the first position after the table. Text therefore continues below it,
    // or inside the enclosing cell when the table was nested.
    cursor_.setPosition(open.table->lastPosition() + 1);
}

// Widths apply only when the boundary count equals the column count. Each width is its boundary
// minus the furthest boundary seen so far, clamped at 0, converted from twips to pixels. Example:
// boundaries 1440 and 2880 give 1440 twips each; boundaries 1440 and 1000 give 1440 and 0.
void DocumentSink::applyColumnWidths(const OpenTable& open) {
    if (open.boundaries.size() != open.table->columns())
        return;
    QList<QTextLength> widths;
    int left = 0;
    for (int boundary : open.boundaries) {
        widths.append(
            QTextLength(QTextLength::FixedLength, twipsToPixels(qMax(boundary - left, 0))));
        left = qMax(left, boundary);
    }
    QTextTableFormat format = open.table->format();
    format.setColumnWidthConstraints(widths);
    open.table->setFormat(format);
}

} // namespace pelvano::rtf
