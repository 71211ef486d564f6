/*
 * Turns the reader's character and paragraph states into Qt text formats. Font, colour, link and
 * list numbers are resolved through DocumentTables, and twips and half-points go through the units
 * helpers. For a list item whose first-line indent is negative, listFormat sets the list indent to
 * 0, and hangingLabelChange places the text through the left margin instead.
 */
#include "formats.h"

#include "rtf/hanging_label.h"
#include "rtf/units.h"

namespace pelvano::rtf {
namespace {

Qt::Alignment alignmentOf(Alignment alignment) {
    switch (alignment) {
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Justify:
        return Qt::AlignJustify;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat::VerticalAlignment verticalAlignmentOf(VerticalAlign align) {
    switch (align) {
    case VerticalAlign::Super:
        return QTextCharFormat::AlignSuperScript;
    case VerticalAlign::Sub:
        return QTextCharFormat::AlignSubScript;
    case VerticalAlign::Normal:
        break;
    }
    return QTextCharFormat::AlignNormal;
}

} // namespace

QTextCharFormat charFormat(const CharState& state, const DocumentTables& tables) {
    QTextCharFormat format;
    // A font number missing from the table, or one whose family is empty, leaves the family unset,
    // so the document default applies.
    const auto font = tables.fonts.constFind(state.font);
    if (font != tables.fonts.constEnd() && !font->family.isEmpty())
        format.setFontFamilies({font->family});
    format.setFontPointSize(halfPointsToPoints(state.halfPoints));
    if (state.bold)
        format.setFontWeight(QFont::Bold);
    if (state.italic)
        format.setFontItalic(true);
    if (state.underline)
        format.setFontUnderline(true);
    if (state.strike)
        format.setFontStrikeOut(true);
    if (state.verticalAlign != VerticalAlign::Normal)
        format.setVerticalAlignment(verticalAlignmentOf(state.verticalAlign));
    // An invalid colour (index 0 or out of range) leaves the foreground unset instead of setting
    // the automatic colour.
    if (const QColor color = tables.color(state.foreground); color.isValid())
        format.setForeground(color);
    // A non-zero highlight index takes precedence over the background index.
    const QColor background = tables.color(state.highlight ? state.highlight : state.background);
    if (background.isValid())
        format.setBackground(background);
    // A link index outside the collected links leaves the run as plain text.
    if (state.link >= 0 && state.link < tables.links.size()) {
        format.setAnchor(true);
        format.setAnchorHref(tables.links.at(state.link));
    }
    return format;
}

QTextBlockFormat blockFormat(const ParaState& state) {
    QTextBlockFormat format;
    format.setAlignment(alignmentOf(state.alignment));
    format.setLeftMargin(twipsToPixels(state.leftIndent));
    format.setRightMargin(twipsToPixels(state.rightIndent));
    format.setTextIndent(twipsToPixels(state.firstIndent));
    format.setTopMargin(twipsToPixels(state.spaceBefore));
    format.setBottomMargin(twipsToPixels(state.spaceAfter));
    return format;
}

QTextListFormat listFormat(const ParaState& state, const DocumentTables& tables) {
    QTextListFormat format;
    format.setStyle(QTextListFormat::Style(tables.listStyle(state.list)));
    // A hanging label stands in the item's own indents.
    format.setIndent(hasHangingLabel(state) ? 0 : state.list.level + 1);
    return format;
}

bool hasHangingLabel(const ParaState& state) {
    return state.firstIndent < 0;
}

// Sets the margin to the left indent minus the list indent the layout already adds, sets the text
// indent to 0, and stores the label's width in a property. Example: if the left indent converts to
// 48 px and the list indent is 40 px, the margin becomes 8 px.
QTextBlockFormat hangingLabelChange(const ParaState& state, qreal listIndent) {
    QTextBlockFormat change;
    change.setLeftMargin(twipsToPixels(state.leftIndent) - listIndent);
    change.setTextIndent(0);
    change.setProperty(kHangingLabelProperty, twipsToPixels(state.firstIndent));
    return change;
}

} // namespace pelvano::rtf
