/*
 * Answers lookups into the tables a document declares: a colour by its index, a list style for a
 * paragraph's list reference, and a font family name with any per-script suffix removed.
 */
#include "document_tables.h"

#include <QTextListFormat>

namespace pelvano::rtf {
namespace {

constexpr QLatin1StringView kScriptSuffixes[] = {
    QLatin1StringView(" TUR"),      QLatin1StringView(" CE"),
    QLatin1StringView(" CYR"),      QLatin1StringView(" Greek"),
    QLatin1StringView(" Baltic"),   QLatin1StringView(" (Arabic)"),
    QLatin1StringView(" (Hebrew)"), QLatin1StringView(" (Vietnamese)"),
};

// \levelnfc values to list styles; other number formats show as decimal.
int levelStyle(int numberFormat) {
    // Formats 1–4 give roman and alphabetic styles, and 23 and 255 give a disc. Everything else,
    // including 0, gives decimal.
    switch (numberFormat) {
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    case 23:
    case 255:
        return QTextListFormat::ListDisc;
    default:
        return QTextListFormat::ListDecimal;
    }
}

} // namespace

// Index 0, negative indexes and indexes past the table all give an invalid QColor, which callers
// treat as the automatic colour.
QColor DocumentTables::color(int index) const {
    return index > 0 && index < colors.size() ? colors.at(index) : QColor();
}

// For old-style \pn numbering, continuation paragraphs are no items, bullets become discs, and a
// missing number style falls back to decimal. An \ls reference goes through listOverrides to
// listLevels. An unknown override gives 0, and a level past the defined ones uses format 0, which
// is decimal.
int DocumentTables::listStyle(const ListRef& list) const {
    switch (list.source) {
    case ListRef::Source::None:
        return 0;
    case ListRef::Source::Numbering:
        if (list.kind == NumberingKind::Continue)
            return 0;
        if (list.kind == NumberingKind::Bullet)
            return QTextListFormat::ListDisc;
        return list.numberStyle ? list.numberStyle : int(QTextListFormat::ListDecimal);
    case ListRef::Source::Override: {
        const auto id = listOverrides.constFind(list.override);
        if (id == listOverrides.constEnd())
            return 0;
        const QList<int> levels = listLevels.value(*id);
        return levelStyle(list.level < levels.size() ? levels.at(list.level) : 0);
    }
    }
    return 0;
}

// Trims the name, then removes at most one matching suffix, ignoring case. Example: " Arial CYR "
// becomes "Arial CYR" and then "Arial".
QString fontFamily(QString name) {
    name = name.trimmed();
    for (QLatin1StringView suffix : kScriptSuffixes) {
        if (name.endsWith(suffix, Qt::CaseInsensitive)) {
            name.chop(suffix.size());
            break;
        }
    }
    return name;
}

} // namespace pelvano::rtf
