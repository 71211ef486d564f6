#pragma once

#include <QTextCharFormat>

class QTextCursor;
class QTextDocument;

// Formatting laid over a document for reading only, such as the search marks. Each marked
// character keeps what the mark replaced; the writer leaves the marks out, so a document is
// stored, exported and printed as it was before marking, with the reader's own edits. A mark
// property the reader has changed since (another colour, italic back on) is the reader's and
// stays.
namespace pelvano::rtf {

// Lays `mark` over the cursor's selection; pictures are left as they are. Marking marked
// text keeps what the first mark replaced.
void addViewMark(QTextCursor& cursor, const QTextCharFormat& mark);

// The format without its view mark: the properties the mark still holds back to what they
// were before it. A format without a mark comes back unchanged.
QTextCharFormat withoutViewMark(const QTextCharFormat& format);

// Takes every view mark out of the document, as one edit.
void removeViewMarks(QTextDocument& document);

} // namespace pelvano::rtf
