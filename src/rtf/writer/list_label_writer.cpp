/*
 * Writes a list item's label in the rich-edit control's paragraph-numbering form. Disc, circle and
 * square lists get a Symbol-font bullet. Every other style gets a number whose shown text is
 * QTextList::itemText and whose {\*\pn} group records style, start, prefix and suffix. Both first
 * write the label and a tab in a {\pntext} group.
 */
#include "list_label_writer.h"

#include "writer_context.h"

#include <QTextBlock>
#include <QTextList>

namespace pelvano::rtf {

namespace {

QByteArrayView numberingWord(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListLowerAlpha:
        return "\\pnlcltr";
    case QTextListFormat::ListUpperAlpha:
        return "\\pnucltr";
    case QTextListFormat::ListLowerRoman:
        return "\\pnlcrm";
    case QTextListFormat::ListUpperRoman:
        return "\\pnucrm";
    // Decimal and every style not listed fall back to \pndec.
    default:
        return "\\pndec";
    }
}

bool isBulleted(QTextListFormat::Style style) {
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// {\pntext\fN label\tab}, the label as plain text for readers that ignore numbering.
void writeLabelText(RtfOutput& out, int font, const QString& label) {
    out.openGroup();
    out.controlWord("\\pntext");
    out.controlWord("\\f", font);
    out.text(label);
    out.controlWord("\\tab");
    out.closeGroup();
}

void writeAffix(RtfOutput& out, QByteArrayView word, const QString& text) {
    // An empty prefix or suffix writes no group.
    if (text.isEmpty())
        return;
    out.openGroup();
    out.controlWord(word);
    out.text(text);
    out.closeGroup();
}

void writeBullet(WriterContext& context) {
    RtfOutput& out = context.body;
    const int symbol = context.fonts.symbolIndex();
    out.openGroup();
    out.controlWord("\\pntext");
    out.controlWord("\\f", symbol);
    // The same byte is the shown label and, below, the \pntxtb text, both in the Symbol font.
    out.symbol("\\'B7");
    out.controlWord("\\tab");
    out.closeGroup();
    out.symbol("{\\*");
    out.controlWord("\\pn");
    out.controlWord("\\pnlvlblt");
    out.controlWord("\\pnf", symbol);
    // \pnindent is 0, so indentation comes only from the \fi and \li written after the label.
    out.controlWord("\\pnindent", 0);
    out.symbol("{");
    out.controlWord("\\pntxtb");
    out.symbol("\\'B7}}");
}

void writeNumber(WriterContext& context, const QTextBlock& block, const QTextList& list) {
    RtfOutput& out = context.body;
    const QTextListFormat format = list.format();
    // The number uses the font index of the block's own character format.
    const int font = runFormatOf(block.charFormat(), context).font;
    writeLabelText(out, font, list.itemText(block));
    out.symbol("{\\*");
    out.controlWord("\\pn");
    out.controlWord("\\pnlvlbody");
    out.controlWord("\\pnf", font);
    out.controlWord("\\pnindent", 0);
    // Lists of this Qt version always count from 1.
    out.controlWord("\\pnstart", 1);
    out.controlWord(numberingWord(format.style()));
    writeAffix(out, "\\pntxtb", format.numberPrefix());
    // An unset suffix is the list's default ".", as in the label.
    const bool hasSuffix = format.hasProperty(QTextFormat::ListNumberSuffix);
    writeAffix(out, "\\pntxta", hasSuffix ? format.numberSuffix() : QStringLiteral("."));
    out.closeGroup();
}

} // namespace

void writeListLabel(WriterContext& context, const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list)
        return;
    if (isBulleted(list->format().style()))
        writeBullet(context);
    else
        writeNumber(context, block, *list);
}

} // namespace pelvano::rtf
