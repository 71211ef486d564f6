#pragma once

#include <QList>
#include <QStringList>

class QTextDocument;

// Marks the search terms in an open document: each term in a colour of its own, bold only.
namespace pelvano::search {

struct HighlightHit {
    int position = 0; // QTextDocument character position, as QTextCursor::setPosition takes it
    int length = 0;
    int term = 0; // 1 to kMaxSearchTerms, the term's number in the search text

    friend bool operator==(const HighlightHit&, const HighlightHit&) = default;
};

// Marks every occurrence of each term (as splitSearchTerms cuts them: folded, empty terms
// mark nothing), term 1 first, so that where occurrences overlap the later term's format
// shows. Within one term occurrences do not overlap and adjacent ones are all marked. A mark
// sets the term's colour and bold, and clears italic, underline and strike-out; family and
// size stay. The marks are view marks (rtf/view_marks.h): the document as written to RTF
// leaves them out. All marks are one edit block kept out of the undo history (disabling undo
// clears any history the document had) and leave the modified flag as it was. Returns the
// marked occurrences in document order, by position and then by term.
QList<HighlightHit> highlightTerms(QTextDocument& document, const QStringList& terms);

} // namespace pelvano::search
