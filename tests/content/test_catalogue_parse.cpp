/*
 * Turns the reference texts into expected values for the catalogue tests. rowOf splits each table
 * line on '|' into cells. expectedTree walks the quoted node tokens of each bullet while tracking
 * depth. The update list and the walks are read from names between backticks. Every public
 * function picks its text by Section through textOf and parses lines in the order written, so
 * every returned list follows the order of the reference text.
 */
#include "content/test_catalogue_parse.h"

#include "content/test_catalogue_reference.h"

#include <QRegularExpression>

namespace pelvano::content::reference {
namespace {

// Matched against the quoted text exactly, trailing spaces included, because quoted() keeps
// whatever lies between the marks. A Tax row under the '—' submenu removes this entry, so its path
// starts at the item below it.
const QString kTaxCategoryMenu = QStringLiteral("&Tüm Mevzuat         ");

// The reference text of a reading section; the working files have none.
QString textOf(Section section, const char* tax, const char* companyLaw, const char* socialSecurity,
               const char* accountancy) {
    switch (section) {
    case Section::Tax:
        return QString::fromUtf8(tax);
    case Section::CompanyLaw:
        return QString::fromUtf8(companyLaw);
    case Section::SocialSecurity:
        return QString::fromUtf8(socialSecurity);
    case Section::Accountancy:
        return QString::fromUtf8(accountancy);
    case Section::WorkingFiles:
        break;
    }
    // WorkingFiles reaches this point with no text, so expectedRows and expectedTree return empty
    // lists for it.
    return {};
}

QStringList quotedBetween(const QString& text, QChar mark) {
    // Each match is a mark, a run of other characters and the next mark, and matches do not
    // overlap, so "a" > "b" gives [a, b]. A lone trailing mark is ignored, and "" gives an empty
    // entry.
    const QRegularExpression pattern(QStringLiteral("%1([^%1]*)%1").arg(mark));
    QStringList texts;
    for (const auto& match : pattern.globalMatch(text))
        texts.append(match.captured(1));
    return texts;
}

QStringList quoted(const QString& text) {
    return quotedBetween(text, u'"');
}

// A menu cell, with the favourites menu's "Göster" after a semicolon where the row has it.
QStringList menuPathOf(const QString& cell, bool& favourites) {
    // The Göster item is never added to the path. For "Popüler"; favourites menu ... > "Göster",
    // the part before ';' gives [Popüler] with favourites true. A cell that starts with favourites
    // menu has no ';', so section() keeps the whole cell and the path comes back empty.
    favourites = cell.contains(QStringLiteral("favourites menu"));
    const QString categoryMenuPart = favourites ? cell.section(u';', 0, 0) : cell;
    if (categoryMenuPart.trimmed().startsWith(QStringLiteral("favourites menu")))
        return {};
    return quoted(categoryMenuPart);
}

ListOrder orderOf(const QString& cell) {
    // Only these exact texts select another order; sorted and any unrecognised text give Sorted.
    if (cell == QStringLiteral("descending"))
        return ListOrder::Descending;
    if (cell == QStringLiteral("descending, first entry opened before reordering"))
        return ListOrder::OpenFirstThenDescending;
    return ListOrder::Sorted;
}

SaveButtonEffect saveButtonOf(const QString& cell) {
    // A yes or no in the seventh cell falls through to Unchanged.
    if (cell == QStringLiteral("enabled"))
        return SaveButtonEffect::Enable;
    if (cell == QStringLiteral("disabled"))
        return SaveButtonEffect::Disable;
    return SaveButtonEffect::Unchanged;
}

ExpectedRow rowOf(Section section, const QString& line) {
    QStringList cells = line.split(u'|');
    // Each line starts and ends with '|', so the first and last pieces are empty and are dropped
    // here. A cell may not itself contain '|'.
    cells = cells.mid(1, cells.size() - 2);
    ExpectedRow row;
    if (section == Section::Tax) {
        const QString submenu = cells.takeFirst().trimmed();
        row.menuPath = menuPathOf(cells.takeFirst(), row.favourites);
        // For example, submenu "&Vergi Usul Kanunu (213)" with item "Kanun Maddeleri" gives a
        // two-entry path with the submenu first.
        if (submenu == QStringLiteral("—"))
            row.menuPath.removeAll(kTaxCategoryMenu);
        else
            row.menuPath.prepend(quoted(submenu).value(0));
    } else {
        row.menuPath = menuPathOf(cells.takeFirst(), row.favourites);
    }
    row.handler = cells[0].trimmed().remove(u'`');
    // The node cell must read "text" [key] with one space. "Kanun Maddeleri" [1] gives treeNode
    // Kanun Maddeleri and nodeKey 1. A negative key such as [-1] is accepted.
    static const QRegularExpression node(QStringLiteral("\"([^\"]*)\" \\[(-?\\d+)\\]"));
    if (const auto match = node.match(cells[1]); match.hasMatch()) {
        row.treeNode = match.captured(1);
        row.nodeKey = match.captured(2).toInt();
    }
    row.archive = quoted(cells[2]).value(0);
    row.header = quoted(cells[3]).value(0);
    row.status =
        cells[4].trimmed() == QStringLiteral("= header") ? row.header : quoted(cells[4]).value(0);
    row.order = orderOf(cells[5].trimmed());
    // Only Company law and Accountancy rows have a seventh cell. Elsewhere value(6) yields an
    // empty string, so the row keeps Unchanged and readOnly false.
    const QString extra = cells.value(6).trimmed();
    row.saveButton = saveButtonOf(extra);
    row.readOnly = extra == QStringLiteral("yes");
    return row;
}

} // namespace

QList<ExpectedRow> expectedRows(Section section) {
    QList<ExpectedRow> rows;
    const QString text =
        textOf(section, kTaxRows, kCompanyLawRows, kSocialSecurityRows, kAccountancyRows);
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        rows.append(rowOf(section, line));
    return rows;
}

// Each bullet is a top-level node; after a group node "text" [key] the nodes are one level
// deeper, and "; then" returns from a nested group to its parent's level.
QList<ExpectedNode> expectedTree(Section section) {
    const QString text =
        textOf(section, kTaxTree, kCompanyLawTree, kSocialSecurityTree, kAccountancyTree);
    static const QRegularExpression token(
        QStringLiteral("\"([^\"]*)\" (?:\\[(-?\\d+)\\]|(-?\\d+))|; then"));
    QList<ExpectedNode> nodes;
    for (const QString& bullet : text.split(u'\n', Qt::SkipEmptyParts)) {
        int depth = 0;
        for (const auto& match : token.globalMatch(bullet)) {
            // Only the "; then" alternative leaves capture 1 null. It sets the depth to 1 whatever
            // the nesting was, not one level up.
            if (match.captured(1).isNull()) {
                depth = 1;
                continue;
            }
            const bool group = !match.captured(2).isNull();
            nodes.append({depth, match.captured(1),
                          (group ? match.captured(2) : match.captured(3)).toInt()});
            if (group)
                ++depth;
        }
    }
    return nodes;
}

QStringList expectedUpdateList() {
    return quotedBetween(QString::fromUtf8(kUpdateList), u'`');
}

// The last archive named is the one the window loads afterwards, or stays on.
ExpectedWalk expectedWalk(Section section) {
    const QString line =
        textOf(section, kTaxWalk, kCompanyLawWalk, kSocialSecurityWalk, kAccountancyWalk);
    ExpectedWalk walk;
    for (const QString& name : quotedBetween(line, u'`')) {
        if (name.endsWith(QStringLiteral(".dan")))
            walk.archives.append(name);
    }
    // The last .dan name is the one after "Afterwards". When the line has no "loads", as with
    // "stays on", closingArchive stays empty and that name is discarded.
    const QString afterwards = walk.archives.takeLast();
    if (line.contains(QStringLiteral("loads")))
        walk.closingArchive = afterwards;
    return walk;
}

} // namespace pelvano::content::reference
