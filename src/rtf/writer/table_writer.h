#pragma once

class QTextTable;

namespace pelvano::rtf {

struct WriterContext;

// A table row by row: \trowd with one \cellx per cell, the cells' paragraphs each closed by
// \cell, then \row. A table inside a cell (depth 2 and more) closes its cells with
// \nestcell and gives its row properties at the row's end in {\*\nesttableprops ...\nestrow}.
// Cells spanning columns are one wider cell; cells spanning rows are merged with \clvmgf
// and \clvmrg.
void writeTable(WriterContext& context, const QTextTable& table, int tableDepth);

} // namespace pelvano::rtf
