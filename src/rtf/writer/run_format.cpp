/*
 * Turns Qt character formats into RunFormat values and writes the RTF control words that lead from
 * one to another. runFormatOf strips any view mark and fills unset font properties from the
 * document's default font. It registers the font and colours in the context's tables to get their
 * indices, and converts the size to half-points. writeRunFormatChange compares property by
 * property and writes only the ones that differ. A caller must therefore pass the properties
 * actually in force, as WriterContext::switchTo does.
 */
#include "run_format.h"

#include "rtf/units.h"
#include "rtf_output.h"
#include "view_marks.h"
#include "writer_context.h"

#include <QTextDocument>

namespace pelvano::rtf {

namespace {

// Qt reports a point size of -1 for a font sized in pixels. Such a font at 16 pixels counts here
// as 12 points.
int halfPointsOf(const QFont& font) {
    // A pixel size counts at 96 dpi, where a pixel is three quarters of a point.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    return pointsToHalfPoints(points);
}

int colorIndex(const QBrush& brush, ColorTable& colors) {
    // An unset brush gives index 0 without adding anything to the colour table.
    return brush.style() == Qt::NoBrush ? 0 : colors.index(brush.color());
}

RunFormat::Position positionOf(QTextCharFormat::VerticalAlignment alignment) {
    switch (alignment) {
    case QTextCharFormat::AlignSuperScript:
        return RunFormat::Position::Super;
    case QTextCharFormat::AlignSubScript:
        return RunFormat::Position::Sub;
    default:
        return RunFormat::Position::Normal;
    }
}

// Nothing is written when the flag is unchanged. Bold going from false to true writes \b, and from
// true to false writes \b0.
void writeSwitch(RtfOutput& out, bool from, bool to, QByteArrayView on, QByteArrayView off) {
    if (from != to)
        out.controlWord(to ? on : off);
}

// Writes the word with the new value as parameter, so font 0 to font 2 writes \f2.
void writeIndex(RtfOutput& out, int from, int to, QByteArrayView word) {
    if (from != to)
        out.controlWord(word, to);
}

} // namespace

RunFormat runFormatOf(const QTextCharFormat& shown, WriterContext& context) {
    // The mark comes off first, so search highlighting never reaches the file and its colours
    // never enter the colour table.
    const QTextCharFormat format = withoutViewMark(shown);
    // resolve fills only the properties the format leaves unset, so explicit values win over the
    // document's font.
    const QFont font = format.font().resolve(context.document.defaultFont());
    RunFormat run;
    run.font = context.fonts.index(font);
    run.halfPoints = halfPointsOf(font);
    run.bold = font.bold();
    run.italic = font.italic();
    run.underline = font.underline();
    run.strike = font.strikeOut();
    run.color = colorIndex(format.foreground(), context.colors);
    run.highlight = colorIndex(format.background(), context.colors);
    run.position = positionOf(format.verticalAlignment());
    return run;
}

void writeRunFormatChange(RtfOutput& out, const RunFormat& from, const RunFormat& to) {
    writeIndex(out, from.font, to.font, "\\f");
    writeIndex(out, from.halfPoints, to.halfPoints, "\\fs");
    writeSwitch(out, from.bold, to.bold, "\\b", "\\b0");
    writeSwitch(out, from.italic, to.italic, "\\i", "\\i0");
    writeSwitch(out, from.underline, to.underline, "\\ul", "\\ulnone");
    writeSwitch(out, from.strike, to.strike, "\\strike", "\\strike0");
    writeIndex(out, from.color, to.color, "\\cf");
    writeIndex(out, from.highlight, to.highlight, "\\highlight");
    // Leaving superscript or subscript always writes \nosupersub, rather than an off switch for
    // the old position.
    if (from.position == to.position)
        return;
    switch (to.position) {
    case RunFormat::Position::Super:
        out.controlWord("\\super");
        break;
    case RunFormat::Position::Sub:
        out.controlWord("\\sub");
        break;
    case RunFormat::Position::Normal:
        out.controlWord("\\nosupersub");
        break;
    }
}

} // namespace pelvano::rtf
