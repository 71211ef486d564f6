#pragma once

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextListFormat>
#include <memory>

// Documents built in code for the writer's tests, with the viewer's default font (Arial 8).
namespace pelvano::rtf::test {

std::unique_ptr<QTextDocument> newDocument();

QTextCharFormat boldFormat();
QTextCharFormat colouredFormat(const QColor& foreground, const QColor& background = {});
QTextCharFormat fontFormat(const QString& family, qreal points);
QTextCharFormat positionFormat(QTextCharFormat::VerticalAlignment position);
QTextCharFormat linkFormat(const QString& target);

// Items of one list, one block each, appended after the cursor's block.
void insertList(QTextCursor& cursor, QTextListFormat::Style style, const QStringList& items);

// A 2 × 3 image resource named "img://kare", shown 20 pixels wide.
void insertImage(QTextCursor& cursor);

// Every format the writer keeps: Turkish text, character styles, fonts, sizes, colours,
// super- and subscript, alignment, indents, bullets, numbering, a link, characters outside
// code page 1254, a table.
std::unique_ptr<QTextDocument> everyFormatDocument();

// A 3 × 3 table with a cell spanning two rows and one spanning two columns.
std::unique_ptr<QTextDocument> mergedCellsDocument();

// A 2 × 2 table inside a cell of a 2 × 2 table, after text in that cell.
std::unique_ptr<QTextDocument> nestedTableDocument();

// Text around the image of insertImage.
std::unique_ptr<QTextDocument> pictureDocument();

} // namespace pelvano::rtf::test
