/*
 * Reads and changes the character and paragraph formatting of a QTextEdit's current text, maps
 * paragraph alignments to and from the bar's tags, and adds or removes list membership for
 * bullets. Every change runs in its own edit block, so it forms a single undo step.
 */
#include "text_formatting.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

namespace pelvano::reading {

QTextCharFormat currentTextFormat(const QTextEdit& viewer) {
    QTextCursor cursor = viewer.textCursor();
    if (cursor.hasSelection()) {
        const int first = cursor.selectionStart();
        // With a selection, charFormat would read the character before the selection's end;
        // collapsing the cursor to first + 1 reads the first selected character instead.
        cursor.setPosition(first);
        cursor.setPosition(first + 1);
    }
    QTextCharFormat format = cursor.charFormat();
    const QFont base = viewer.document()->defaultFont();
    // Characters that carry no family or size of their own show the document's default, so the bar
    // never shows a blank font.
    if (!format.hasProperty(QTextFormat::FontFamilies))
        format.setFontFamilies(QStringList{base.family()});
    if (!format.hasProperty(QTextFormat::FontPointSize))
        format.setFontPointSize(base.pointSizeF());
    return format;
}

// One edit block, so that one format change is one undo step.
void mergeIntoCurrentText(QTextEdit& viewer, const QTextCharFormat& format) {
    QTextCursor cursor = viewer.textCursor();
    cursor.beginEditBlock();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // The viewer's own cursor also takes the format, so text typed next at the caret gets it.
    viewer.mergeCurrentCharFormat(format);
    cursor.endEditBlock();
}

Qt::Alignment alignmentForTag(int tag) {
    switch (tag) {
    // These tags match the table's alignment buttons; 0, −1 and any other value give left.
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignJustify;
    default:
        return Qt::AlignLeft;
    }
}

int alignmentTag(Qt::Alignment alignment) {
    // Justify is tested first, so a value that combines several horizontal flags counts as
    // justified; Qt::AlignTrailing shares AlignRight's bit and gives 1.
    if (alignment.testFlag(Qt::AlignJustify))
        return 3;
    if (alignment.testFlag(Qt::AlignHCenter))
        return 2;
    if (alignment.testFlag(Qt::AlignRight))
        return 1;
    return 0;
}

void setBulleted(QTextEdit& viewer, bool bulleted) {
    QTextCursor cursor = viewer.textCursor();
    cursor.beginEditBlock();
    if (bulleted) {
        // A new list is made only when the paragraph is in none, so repeated presses do not stack
        // lists.
        if (cursor.currentList() == nullptr)
            cursor.createList(QTextListFormat::ListDisc);
    } else {
        const QTextDocument& document = *viewer.document();
        QTextBlock block = document.findBlock(cursor.selectionStart());
        // The loop stops at the paragraph after the one holding the selection's end; at the
        // document's end that paragraph is invalid and isValid stops the loop.
        const QTextBlock end = document.findBlock(cursor.selectionEnd()).next();
        for (; block.isValid() && block != end; block = block.next()) {
            if (QTextList* list = block.textList())
                list->remove(block);
            QTextCursor paragraph(block);
            QTextBlockFormat plain;
            // After a paragraph leaves its list, its indent is set to 0 so it returns to the left
            // margin.
            plain.setIndent(0);
            paragraph.mergeBlockFormat(plain);
        }
    }
    cursor.endEditBlock();
}

bool isBulleted(const QTextEdit& viewer) {
    // Any list counts, numbered or bulleted.
    return viewer.textCursor().currentList() != nullptr;
}

} // namespace pelvano::reading
