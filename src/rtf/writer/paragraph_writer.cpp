/*
 * Writes one block as an RTF paragraph in a fixed order: \pard with its table place, the list
 * label, the paragraph properties, the runs, then the closing mark. \pard resets the paragraph
 * properties, so it must come first or the previous paragraph's properties would carry over.
 */
#include "paragraph_writer.h"

#include "list_label_writer.h"
#include "rtf/hanging_label.h"
#include "rtf/units.h"
#include "run_writer.h"
#include "writer_context.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace pelvano::rtf {

namespace {

void writeMeasure(RtfOutput& out, QByteArrayView word, qreal pixels) {
    const int twips = pixelsToTwips(pixels);
    // Zero twips are left out, as \pard has reset them; anything under half a twip rounds to zero.
    if (twips != 0)
        out.controlWord(word, twips);
}

void writeAlignment(RtfOutput& out, Qt::Alignment alignment) {
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    // Centre wins over right and right over justify; left writes nothing, the default after \pard.
    if (horizontal & Qt::AlignHCenter)
        out.controlWord("\\qc");
    else if (horizontal & (Qt::AlignRight | Qt::AlignTrailing))
        out.controlWord("\\qr");
    else if (horizontal & Qt::AlignJustify)
        out.controlWord("\\qj");
}

void writeBlockProperties(WriterContext& context, const QTextBlock& block) {
    RtfOutput& out = context.body;
    const QTextBlockFormat format = block.blockFormat();
    const qreal indentWidth = context.document.indentWidth();
    qreal firstIndent = format.textIndent();
    // Qt's indent level is folded into \li in units of the document's indentWidth: margin 10 px,
    // indent 2 and width 40 give 90 px, 1350 twips.
    qreal leftIndent = format.leftMargin() + format.indent() * indentWidth;
    if (const QTextList* list = block.textList();
        list && format.hasProperty(kHangingLabelProperty)) {
        firstIndent += format.doubleProperty(kHangingLabelProperty);
        leftIndent += list->format().indent() * indentWidth;
    }
    writeMeasure(out, "\\fi", firstIndent);
    writeMeasure(out, "\\li", leftIndent);
    writeMeasure(out, "\\ri", format.rightMargin());
    writeMeasure(out, "\\sb", format.topMargin());
    writeMeasure(out, "\\sa", format.bottomMargin());
    writeAlignment(out, format.alignment());
}

} // namespace

void writeParagraphStart(WriterContext& context, int tableDepth) {
    context.body.controlWord("\\pard");
    if (tableDepth >= 1)
        context.body.controlWord("\\intbl");
    if (tableDepth >= 2)
        context.body.controlWord("\\itap", tableDepth);
}

void writeParagraphEnd(WriterContext& context, int tableDepth, ParagraphEnd end) {
    // A cell's last paragraph ends with \cell, or \nestcell when nested, and no line break
    // follows.
    if (end == ParagraphEnd::Cell) {
        context.body.controlWord(tableDepth >= 2 ? "\\nestcell" : "\\cell");
        return;
    }
    context.body.controlWord(end == ParagraphEnd::Page ? "\\page" : "\\par");
    context.body.lineBreak();
}

void writeParagraph(WriterContext& context, const QTextBlock& block, int tableDepth,
                    ParagraphEnd end) {
    writeParagraphStart(context, tableDepth);
    writeListLabel(context, block);
    writeBlockProperties(context, block);
    writeRuns(context, block);
    writeParagraphEnd(context, tableDepth, end);
}

} // namespace pelvano::rtf
