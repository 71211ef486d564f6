#pragma once

#include "rtf/document_tables.h"
#include "rtf/reader_state.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextListFormat>

// The document model's formats for the reader's states.
namespace pelvano::rtf {

QTextCharFormat charFormat(const CharState& state, const DocumentTables& tables);
QTextBlockFormat blockFormat(const ParaState& state);
// Style ListStyleUndefined when the paragraph is no list item.
QTextListFormat listFormat(const ParaState& state, const DocumentTables& tables);

} // namespace pelvano::rtf
