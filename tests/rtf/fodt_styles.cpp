/*
 * Collects the styles of a flat ODF text as its style sections are read, then resolves them into
 * property maps and into the fields of FlatCharacter and FlatParagraph. read takes one element at
 * a time: font faces fill a face-to-family map, styles and default styles are stored under
 * "family/name" with their parent, list style and raw attributes, and list styles become per-level
 * kinds. Each query walks a style's parent chain, overlays the farthest ancestor first so nearer
 * styles win, and apply turns the merged attributes into flags, colours, points and twips. Queries
 * only see styles already read, so every style section must be read before them.
 */
#include "rtf/fodt_styles.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace pelvano::rtf::test {

namespace {

// Family "paragraph" and name "P1" give "paragraph/P1"; a default style has no name, so its key
// ends at the slash, as in "paragraph/".
QString key(QStringView family, QStringView name) {
    return family.toString() + u'/' + name.toString();
}

// Every attribute is kept under its qualified name, such as "fo:font-weight"; insert replaces an
// earlier value, so a later element of the same style wins.
void readProperties(const QXmlStreamReader& xml, Properties& properties) {
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        properties.insert(attribute.qualifiedName().toString(), attribute.value().toString());
}

// A value opening with a quote loses its first and last characters, so "'Arial'" gives "Arial";
// shorter or unquoted values come back as they are.
QString unquoted(QString family) {
    if (family.size() >= 2 && (family.front() == u'\'' || family.front() == u'"'))
        return family.mid(1, family.size() - 2);
    return family;
}

// "super 58%", "33% 58%": raised; "sub 58%", "-33% 58%": lowered; "0% 100%": neither.
int positionOf(const QString& textPosition) {
    // Only the first word carries the shift; the second, the glyph size, is ignored.
    const QString shift = textPosition.section(u' ', 0, 0);
    if (shift == u"super")
        return 1;
    if (shift == u"sub")
        return -1;
    // "-33%" drops the percent sign and parses as -33, giving -1; a word that does not parse
    // converts to 0 and counts as neither.
    const double percent = QStringView(shift).chopped(shift.endsWith(u'%') ? 1 : 0).toDouble();
    return percent > 0 ? 1 : percent < 0 ? -1 : 0;
}

// "start", "left", an empty value and anything unknown all fall back to left alignment.
Qt::Alignment alignmentOf(const QString& textAlign) {
    if (textAlign == u"center")
        return Qt::AlignHCenter;
    if (textAlign == u"end" || textAlign == u"right")
        return Qt::AlignRight;
    if (textAlign == u"justify")
        return Qt::AlignJustify;
    return Qt::AlignLeft;
}

// A colour stated on a style overrides the automatic colour its parents ask for.
void overlay(Properties& base, const Properties& top) {
    // Without this removal a parent's "true" would survive the merge, and apply would drop the
    // colour this style states.
    if (top.contains(QStringLiteral("fo:color")) &&
        !top.contains(QStringLiteral("style:use-window-font-color")))
        base.remove(QStringLiteral("style:use-window-font-color"));
    // Each key of top replaces the same key in base; keys only in base are kept.
    base.insert(top);
}

} // namespace

// A length must be a number, optionally negative, directly followed by in, cm, mm or pt; an empty
// value, another unit or a percentage gives 0. "1.2cm" is 1.2 × 1440 / 2.54 = 680.3, so 680;
// "12pt" is 240; "3mm" is 170.
int twipsOf(const QString& length) {
    static const QRegularExpression pattern(QStringLiteral("^(-?[0-9.]+)(in|cm|mm|pt)$"));
    const QRegularExpressionMatch match = pattern.match(length);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    const double perUnit = unit == u"in"   ? 1440
                           : unit == u"cm" ? 1440 / 2.54
                           : unit == u"mm" ? 144 / 2.54
                                           : 20;
    return qRound(value * perUnit);
}

void FodtStyles::read(QXmlStreamReader& xml) {
    const QStringView name = xml.name();
    const auto attributes = xml.attributes();
    // Font faces map a face name to its family, which apply uses to turn style:font-name into a
    // family.
    if (name == u"font-face") {
        fontFamilies.insert(
            attributes.value(QLatin1String("style:name")).toString(),
            unquoted(attributes.value(QLatin1String("svg:font-family")).toString()));
        // Skipping to the end element leaves the reader where the caller expects after this
        // element.
        xml.skipCurrentElement();
    } else if (name == u"style" || name == u"default-style") {
        readStyle(xml, key(attributes.value(QLatin1String("style:family")),
                           attributes.value(QLatin1String("style:name"))));
    } else if (name == u"list-style") {
        readListStyle(xml);
    } else {
        // An unknown element is skipped whole, children included.
        xml.skipCurrentElement();
    }
}

// Only text-properties and paragraph-properties children are read, and every child is skipped
// afterwards so the loop moves on; the loop ends at the style's own end element. A second style
// with the same key replaces the first.
void FodtStyles::readStyle(QXmlStreamReader& xml, const QString& styleKey) {
    Style style;
    style.parent = xml.attributes().value(QLatin1String("style:parent-style-name")).toString();
    style.listStyle = xml.attributes().value(QLatin1String("style:list-style-name")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"text-properties")
            readProperties(xml, style.text);
        else if (xml.name() == u"paragraph-properties")
            readProperties(xml, style.paragraph);
        xml.skipCurrentElement();
    }
    styles.insert(styleKey, style);
}

// operator[] creates the entry even when the list style has no levels. text:level is 1-based:
// level 3 on a two-entry list grows it to three and sets the last entry, leaving any gap
// default-constructed. A missing or zero level converts to 0 and is ignored, and any other level
// element gives None.
void FodtStyles::readListStyle(QXmlStreamReader& xml) {
    QList<ListKind>& levels =
        listLevels[xml.attributes().value(QLatin1String("style:name")).toString()];
    while (xml.readNextStartElement()) {
        const int level = xml.attributes().value(QLatin1String("text:level")).toInt();
        const ListKind kind = xml.name() == u"list-level-style-bullet"   ? ListKind::Bullet
                              : xml.name() == u"list-level-style-number" ? ListKind::Number
                                                                         : ListKind::None;
        if (level >= 1) {
            // qMax makes resize only grow the list, so a lower level read later keeps the higher
            // ones.
            levels.resize(qMax(levels.size(), qsizetype(level)));
            levels[level - 1] = kind;
        }
        xml.skipCurrentElement();
    }
}

// Walks from the named style up through its parents, prepending each so the root ends up first,
// and stops at an empty parent or a style that is not stored. Overlaying in that order lets the
// child win: for P1 with parent "Standard" the path is Standard, P1. The member pointer picks the
// text or the paragraph map.
Properties FodtStyles::chain(const QString& family, const QString& name,
                             Properties Style::*properties) const {
    QList<const Style*> path;
    // The 32-step cap ends the walk when styles name each other as parents.
    for (QString current = name; !current.isEmpty() && path.size() < 32;) {
        const auto found = styles.constFind(key(family, current));
        if (found == styles.cend())
            break;
        path.prepend(&*found);
        current = found->parent;
    }
    Properties merged;
    for (const Style* style : path)
        overlay(merged, style->*properties);
    return merged;
}

Properties FodtStyles::paragraphTextProperties(const QString& style) const {
    // The default style of the paragraph family is keyed "paragraph/"; without one, value gives an
    // empty Style and the merge starts empty.
    Properties merged = styles.value(key(u"paragraph", u"")).text;
    overlay(merged, chain(QStringLiteral("paragraph"), style, &Style::text));
    return merged;
}

// The text style chain is laid over inherited, so a span keeps every inherited property it does
// not restate.
Properties FodtStyles::textProperties(const QString& style, const Properties& inherited) const {
    Properties merged = inherited;
    overlay(merged, chain(QStringLiteral("text"), style, &Style::text));
    return merged;
}

// Unlike paragraphTextProperties, no default style is laid underneath.
Properties FodtStyles::paragraphProperties(const QString& style) const {
    return chain(QStringLiteral("paragraph"), style, &Style::paragraph);
}

// The first style up the parent chain that names a list style wins; an unknown style gives an
// empty Style whose empty parent ends the loop, and none found gives an empty string.
QString FodtStyles::listStyleOf(const QString& paragraphStyle) const {
    QString current = paragraphStyle;
    for (int depth = 0; !current.isEmpty() && depth < 32; ++depth) {
        const Style style = styles.value(key(u"paragraph", current));
        if (!style.listStyle.isEmpty())
            return style.listStyle;
        current = style.parent;
    }
    return {};
}

ListKind FodtStyles::listKind(const QString& listStyle, int level) const {
    // Levels are 1-based; an unknown list style or a level outside the stored range gives None.
    return listLevels.value(listStyle).value(level - 1, ListKind::None);
}

// A key absent from the map gives a default: bold only for exactly "bold", so a numeric weight
// counts as not bold; no underline or strike style reads as "none". An automatic colour or a
// missing fo:color gives an invalid QColor, as does a transparent background. Size "12pt" is 240
// twips, divided by 20 gives 12 points, and no size gives 0. A face not declared among the font
// faces is used as the family itself.
void FodtStyles::apply(const Properties& p, FlatCharacter& character) const {
    character.bold = p.value(QStringLiteral("fo:font-weight")) == u"bold";
    character.italic = p.value(QStringLiteral("fo:font-style")) == u"italic";
    character.underline =
        p.value(QStringLiteral("style:text-underline-style"), QStringLiteral("none")) != u"none";
    character.strike =
        p.value(QStringLiteral("style:text-line-through-style"), QStringLiteral("none")) != u"none";
    const bool automatic = p.value(QStringLiteral("style:use-window-font-color")) == u"true";
    character.color = automatic ? QColor() : QColor(p.value(QStringLiteral("fo:color")));
    const QString background = p.value(QStringLiteral("fo:background-color"));
    character.background = background == u"transparent" ? QColor() : QColor(background);
    character.points = twipsOf(p.value(QStringLiteral("fo:font-size"))) / 20.0;
    const QString face = p.value(QStringLiteral("style:font-name"));
    character.family = fontFamilies.value(face, face);
    character.position = positionOf(p.value(QStringLiteral("style:text-position")));
}

// A missing margin or indent is 0 twips; fo:text-indent may be negative for a hanging first line.
void FodtStyles::apply(const Properties& p, FlatParagraph& paragraph) const {
    paragraph.alignment = alignmentOf(p.value(QStringLiteral("fo:text-align")));
    paragraph.leftTwips = twipsOf(p.value(QStringLiteral("fo:margin-left")));
    paragraph.rightTwips = twipsOf(p.value(QStringLiteral("fo:margin-right")));
    paragraph.firstLineTwips = twipsOf(p.value(QStringLiteral("fo:text-indent")));
    paragraph.beforeTwips = twipsOf(p.value(QStringLiteral("fo:margin-top")));
    paragraph.afterTwips = twipsOf(p.value(QStringLiteral("fo:margin-bottom")));
}

} // namespace pelvano::rtf::test
