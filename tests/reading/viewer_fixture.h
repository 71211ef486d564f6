#pragma once

#include "reading/viewer/document_viewer.h"

#include <QTextCharFormat>

#include <memory>

namespace pelvano::reading::testing {

// Character formats used to build documents in code.
QTextCharFormat boldFormat();
QTextCharFormat scriptFormat(QTextCharFormat::VerticalAlignment alignment);

// Appends text in a format at the end of the viewer's document.
void appendRun(DocumentViewer& viewer, const QString& text, const QTextCharFormat& format = {});
// Starts a new paragraph at the end of the document.
void appendParagraph(DocumentViewer& viewer);
// Puts the caret at the position; with length > 0 selects that many characters from it.
void placeCaret(DocumentViewer& viewer, int position, int length = 0);

// A shown, editable (or read-only) viewer of a usual size.
std::unique_ptr<DocumentViewer> makeViewer(bool readOnly = false);

} // namespace pelvano::reading::testing
