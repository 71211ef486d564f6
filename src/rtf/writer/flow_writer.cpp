/*
 * Walks a frame's children in order and writes them as RTF. Tables go to writeTable one table
 * level deeper, other nested frames are flattened into the same flow, and blocks go to
 * writeParagraph with the mark that ends them.
 */
#include "flow_writer.h"

#include "table_writer.h"

#include <QTextTable>

namespace pelvano::rtf {
namespace {

bool startsPage(QTextFrame::iterator position) {
    const QTextFormat::PageBreakFlags policy =
        position.currentFrame() ? position.currentFrame()->frameFormat().pageBreakPolicy()
                                : position.currentBlock().blockFormat().pageBreakPolicy();
    return policy.testFlag(QTextFormat::PageBreak_AlwaysBefore);
}

} // namespace

void writeFlow(WriterContext& context, QTextFrame::iterator position, int tableDepth,
               ParagraphEnd lastEnd) {
    while (!position.atEnd()) {
        QTextFrame::iterator next = position;
        ++next;
        if (QTextFrame* frame = position.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(frame))
                writeTable(context, *table, tableDepth + 1);
            else
                writeFlow(context, frame->begin(), tableDepth, ParagraphEnd::Paragraph);
        } else {
            // A block ends with the caller's mark only when nothing follows it in this frame;
            // otherwise it ends with \page if the next block or frame asks for a page break before
            // it, else with \par.
            const ParagraphEnd end = next.atEnd()       ? lastEnd
                                     : startsPage(next) ? ParagraphEnd::Page
                                                        : ParagraphEnd::Paragraph;
            writeParagraph(context, position.currentBlock(), tableDepth, end);
        }
        position = next;
    }
}

} // namespace pelvano::rtf
