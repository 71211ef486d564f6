#pragma once

class QTextBlock;

namespace pelvano::rtf {

struct WriterContext;

// How a paragraph ends: a paragraph mark, a page break (the next block or table starts a
// page), or the end of a table cell.
enum class ParagraphEnd { Paragraph, Page, Cell };

// \pard with the paragraph's place: \intbl inside a table, \itapN inside a nested one.
void writeParagraphStart(WriterContext& context, int tableDepth);
void writeParagraphEnd(WriterContext& context, int tableDepth, ParagraphEnd end);

// One block with its paragraph properties, list label and runs; tableDepth 0 is the body.
void writeParagraph(WriterContext& context, const QTextBlock& block, int tableDepth,
                    ParagraphEnd end);

} // namespace pelvano::rtf
