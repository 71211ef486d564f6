#pragma once

#include <QTextCharFormat>

class QTextEdit;

// Formats of the "current text": the selection when at least one character is selected,
// otherwise the word at the caret.
namespace pelvano::reading {

// The character format of the current text (the first selected character, or the character
// at the caret), with font family and size filled in from the document's default font.
QTextCharFormat currentTextFormat(const QTextEdit& viewer);
// Merges the format into the current text and into what is typed next at the caret.
void mergeIntoCurrentText(QTextEdit& viewer, const QTextCharFormat& format);

// Paragraph alignment by tag: 0 left, 1 right, 2 centre, 3 justified.
Qt::Alignment alignmentForTag(int tag);
// The tag of an alignment: right, centre and justified have their own, everything else is left.
int alignmentTag(Qt::Alignment alignment);

// Makes the selected paragraphs bulleted, or plain paragraphs again.
void setBulleted(QTextEdit& viewer, bool bulleted);
// True when the caret's paragraph belongs to a bulleted or numbered list.
bool isBulleted(const QTextEdit& viewer);

} // namespace pelvano::reading
