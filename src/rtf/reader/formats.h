#pragma once

#include "document_tables.h"
#include "reader_state.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextListFormat>

// The document model's formats for the reader's states.
namespace pelvano::rtf {

QTextCharFormat charFormat(const CharState& state, const DocumentTables& tables);
QTextBlockFormat blockFormat(const ParaState& state);
// Style ListStyleUndefined when the paragraph is no list item.
QTextListFormat listFormat(const ParaState& state, const DocumentTables& tables);
// A list item's label hangs in its first-line indent (hanging_label.h).
bool hasHangingLabel(const ParaState& state);
// What a list item with a hanging label changes in blockFormat(): the text of all its lines
// at the left indent, of which its list's indent (pixels) is a part.
QTextBlockFormat hangingLabelChange(const ParaState& state, qreal listIndent);

} // namespace pelvano::rtf
