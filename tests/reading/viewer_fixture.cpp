/*
 * Helpers that build a viewer's document in code, set its caret and selection, and create a shown
 * viewer of 600 by 400.
 */
#include "viewer_fixture.h"

#include <QTextCursor>

namespace pelvano::reading::testing {

QTextCharFormat boldFormat() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextCharFormat scriptFormat(QTextCharFormat::VerticalAlignment alignment) {
    QTextCharFormat format;
    format.setVerticalAlignment(alignment);
    return format;
}

void appendRun(DocumentViewer& viewer, const QString& text, const QTextCharFormat& format) {
    QTextCursor cursor(viewer.document());
    cursor.movePosition(QTextCursor::End);
    // The format is set on the cursor at the end, so the inserted text takes exactly this format
    // and not the format of the text before it.
    cursor.setCharFormat(format);
    cursor.insertText(text);
}

void appendParagraph(DocumentViewer& viewer) {
    QTextCursor cursor(viewer.document());
    cursor.movePosition(QTextCursor::End);
    // An empty block format and an empty character format keep the new paragraph from taking the
    // previous paragraph's formatting.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void placeCaret(DocumentViewer& viewer, int position, int length) {
    QTextCursor cursor(viewer.document());
    cursor.setPosition(position);
    if (length > 0)
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    viewer.setTextCursor(cursor);
}

std::unique_ptr<DocumentViewer> makeViewer(bool readOnly) {
    ViewerOptions options;
    options.readOnly = readOnly;
    auto viewer = std::make_unique<DocumentViewer>(options);
    viewer->resize(600, 400);
    viewer->show();
    return viewer;
}

} // namespace pelvano::reading::testing
