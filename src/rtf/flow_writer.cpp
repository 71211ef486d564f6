/*
 * Walks a frame's children in document order. Tables go to writeTable one level deeper, other
 * frames are written inline at the same depth, and each block goes through writeParagraph.
 */
#include "rtf/flow_writer.h"

#include "rtf/table_writer.h"

#include <QTextTable>

namespace pelvano::rtf {

void writeFlow(WriterContext& context, QTextFrame::iterator position, int tableDepth,
               ParagraphEnd lastEnd) {
    while (!position.atEnd()) {
        // The next position is taken before writing, so the last child of this frame can be told
        // apart.
        QTextFrame::iterator next = position;
        ++next;
        if (QTextFrame* frame = position.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(frame))
                writeTable(context, *table, tableDepth + 1);
            else
                writeFlow(context, frame->begin(), tableDepth, ParagraphEnd::Paragraph);
        } else {
            // Only this frame's last block takes the caller's ending; every earlier one, and the
            // last block of any nested plain frame, ends as a paragraph.
            const ParagraphEnd end = next.atEnd() ? lastEnd : ParagraphEnd::Paragraph;
            writeParagraph(context, position.currentBlock(), tableDepth, end);
        }
        position = next;
    }
}

} // namespace pelvano::rtf
