/*
 * Reduces a QTextDocument to a FlatDocument, with one FlatParagraph per block in document order
 * and each character's resolved font, colours, vertical position, link and shown picture size.
 * Flattener walks the root frame recursively: nested frames are walked in place, and tables are
 * walked row by row and column by column. Each table level adds one "tNrRcC/" step to the cell
 * path. Pixel measures are turned into twips with pixelsToTwips, so they compare with twips read
 * from other sources.
 */
#include "rtf/flat_document.h"

#include "rtf/units.h"

#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace pelvano::rtf::test {

namespace {

QColor brushColor(const QBrush& brush) {
    // A NoBrush foreground or background becomes an invalid colour, which the flat model reads as
    // automatic or as none.
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

QSize shownImageTwips(const QTextDocument& document, const QTextImageFormat& format) {
    const QImage image =
        document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    // A width or height of 0 or less counts as unset. With both unset the image's own size is
    // used; with one unset it is scaled from the other by the image's aspect ratio, for example
    // width 100 on a 200 by 50 image gives height 25.
    QSizeF shown(format.width(), format.height());
    if (shown.width() <= 0 && shown.height() <= 0)
        shown = image.size();
    else if (shown.height() <= 0)
        shown.setHeight(shown.width() * image.height() / image.width());
    else if (shown.width() <= 0)
        shown.setWidth(shown.height() * image.width() / image.height());
    return {pixelsToTwips(shown.width()), pixelsToTwips(shown.height())};
}

FlatCharacter flatCharacter(const QTextDocument& document, const QTextCharFormat& format,
                            QChar character) {
    // Resolving against the document's default font fills in the properties that the format leaves
    // unset.
    const QFont font = format.font().resolve(document.defaultFont());
    FlatCharacter flat;
    flat.character = character;
    flat.bold = font.bold();
    flat.italic = font.italic();
    flat.underline = font.underline();
    flat.strike = font.strikeOut();
    flat.color = brushColor(format.foreground());
    flat.background = brushColor(format.background());
    flat.points = font.pointSizeF();
    // The first listed family is preferred, and family() is used when the list is empty.
    flat.family = font.families().value(0, font.family());
    flat.position = format.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                    : format.verticalAlignment() == QTextCharFormat::AlignSubScript ? -1
                                                                                    : 0;
    flat.link = format.anchorHref();
    if (format.isImageFormat())
        flat.imageTwips = shownImageTwips(document, format.toImageFormat());
    return flat;
}

ListKind listKind(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list)
        return ListKind::None;
    const QTextListFormat::Style style = list->format().style();
    // Disc, circle and square count as bullets; every other list style counts as numbered.
    const bool bullet = style == QTextListFormat::ListDisc ||
                        style == QTextListFormat::ListCircle ||
                        style == QTextListFormat::ListSquare;
    return bullet ? ListKind::Bullet : ListKind::Number;
}

FlatParagraph flatParagraph(const QTextDocument& document, const QTextBlock& block,
                            const QString& cell) {
    const QTextBlockFormat format = block.blockFormat();
    FlatParagraph flat;
    flat.cell = cell;
    flat.text = block.text();
    // Only the horizontal part of the alignment is kept, so the vertical flags never affect a
    // comparison.
    flat.alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    flat.list = listKind(block);
    // The left indent adds the indent level times the document's indent width to the left margin;
    // for example, margin 10 with level 2 at width 40 gives 90 pixels before conversion.
    flat.leftTwips = pixelsToTwips(format.leftMargin() + format.indent() * document.indentWidth());
    flat.rightTwips = pixelsToTwips(format.rightMargin());
    flat.firstLineTwips = pixelsToTwips(format.textIndent());
    flat.beforeTwips = pixelsToTwips(format.topMargin());
    flat.afterTwips = pixelsToTwips(format.bottomMargin());
    // Characters are taken fragment by fragment, each with its fragment's format, so characters
    // line up index for index with text.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        for (const QChar character : fragment.text())
            flat.characters.append(flatCharacter(document, fragment.charFormat(), character));
    }
    return flat;
}

class Flattener {
public:
    explicit Flattener(const QTextDocument& document) : document(document) {}

    void walk(QTextFrame::iterator position, const QString& cell) {
        for (; !position.atEnd(); ++position) {
            if (QTextFrame* frame = position.currentFrame()) {
                if (auto* table = qobject_cast<QTextTable*>(frame))
                    walkTable(*table, cell);
                else
                    walk(frame->begin(), cell);
            } else {
                paragraphs.append(flatParagraph(document, position.currentBlock(), cell));
            }
        }
    }

    FlatDocument paragraphs;

private:
    void walkTable(const QTextTable& table, const QString& cell) {
        // Tables are numbered in the order the walk reaches them, an outer table before its inner
        // ones, with one count for the whole document.
        const int number = tables++;
        for (int row = 0; row < table.rows(); ++row) {
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell tableCell = table.cellAt(row, column);
                // cellAt reports a merged cell at every position it covers; only its top-left
                // position is walked, so its paragraphs appear once.
                if (tableCell.row() != row || tableCell.column() != column)
                    continue;
                walk(tableCell.begin(),
                     cell + QStringLiteral("t%1r%2c%3/").arg(number).arg(row).arg(column));
            }
        }
    }

    const QTextDocument& document;
    int tables = 0;
};

} // namespace

FlatDocument flatten(const QTextDocument& document) {
    Flattener flattener(document);
    flattener.walk(document.rootFrame()->begin(), {});
    return flattener.paragraphs;
}

} // namespace pelvano::rtf::test
