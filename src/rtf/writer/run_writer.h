#pragma once

class QTextBlock;

namespace pelvano::rtf {

struct WriterContext;

// The block's text: each run preceded by the properties that change, runs with one link
// target gathered into one HYPERLINK field, images as pictures. An empty block states the
// properties of its paragraph mark, which set the height of the empty line.
void writeRuns(WriterContext& context, const QTextBlock& block);

} // namespace pelvano::rtf
