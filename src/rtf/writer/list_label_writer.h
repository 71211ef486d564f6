#pragma once

class QTextBlock;

namespace pelvano::rtf {

struct WriterContext;

// For a list item, the label as the rich-edit control writes it: the label text in a
// {\pntext} group that readers of numbering skip, then the {\*\pn} numbering properties.
void writeListLabel(WriterContext& context, const QTextBlock& block);

} // namespace pelvano::rtf
