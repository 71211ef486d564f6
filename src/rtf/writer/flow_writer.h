#pragma once

#include "paragraph_writer.h"

#include <QTextFrame>

namespace pelvano::rtf {

struct WriterContext;

// The blocks and tables from \a position to the end of its frame or cell. Every paragraph
// ends with a paragraph mark except the last one, which ends with \a lastEnd.
void writeFlow(WriterContext& context, QTextFrame::iterator position, int tableDepth,
               ParagraphEnd lastEnd);

} // namespace pelvano::rtf
