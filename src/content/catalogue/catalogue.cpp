/*
 * Answers lookups on the fixed category tables through kSections. Each kSections row belongs to
 * one reading section and holds its category menu caption and the functions that yield its
 * category and tree tables. Each find function scans the section's rows in table order and returns
 * the first match, or null. The working files have no kSections row, so they get empty spans and
 * an empty caption, and favouritesCategory aborts for them.
 */
#include "catalogue.h"

#include "catalogue_tables.h"
#include "section_table.h"

#include <QAnyStringView>
#include <QtGlobal>

#include <algorithm>

namespace pelvano::content {
namespace {

// The tables are defined in other source files and are reached only through these functions.
struct SectionTables {
    Section section;
    const char* categoryMenu;
    std::span<const CategoryDescriptor> (*categories)();
    std::span<const TreeNodeSpec> (*tree)();
};

// Captions keep their blanks exactly as written. The leading & marks the menu's shortcut letter,
// as Qt menus read it.
constexpr SectionTables kSections[] = {
    {Section::Tax, "&Tüm Mevzuat         ", detail::taxCategories, detail::taxTree},
    {Section::CompanyLaw, "  Şirketler Mevzuatı      ", detail::companyLawCategories,
     detail::companyLawTree},
    {Section::SocialSecurity, "  Sosyal Güvenlik Kurumları       ",
     detail::socialSecurityCategories, detail::socialSecurityTree},
    {Section::Accountancy, "  Mali Müşavir        ", detail::accountancyCategories,
     detail::accountancyTree},
};

// Table texts are UTF-8 literals.
bool sameText(QStringView text, const char* literal) {
    // Compares the UTF-16 text with the UTF-8 literal without converting either one.
    return QAnyStringView::equal(text, QUtf8StringView(literal));
}

template <typename Predicate>
const CategoryDescriptor* findCategory(Section section, Predicate matches) {
    const auto rows = categories(section);
    const auto row = std::ranges::find_if(rows, matches);
    return row == rows.end() ? nullptr : &*row;
}

} // namespace

QStringList CategoryDescriptor::menuCaptions() const {
    QStringList captions;
    // Unused trailing levels are null and are skipped, so a path of one caption yields a one-item
    // list.
    for (const char* caption : menuPath) {
        if (caption)
            captions.append(QString::fromUtf8(caption));
    }
    return captions;
}

std::span<const CategoryDescriptor> categories(Section section) {
    const SectionTables* tables = detail::entryFor(kSections, section);
    return tables ? tables->categories() : std::span<const CategoryDescriptor>();
}

const CategoryDescriptor* categoryByHandler(Section section, QStringView handler) {
    return findCategory(
        section, [&](const CategoryDescriptor& row) { return sameText(handler, row.handler); });
}

const CategoryDescriptor* categoryByNodeKey(Section section, int nodeKey) {
    // Rows without a tree node hold kNoNodeKey. Without this guard, that key would match the first
    // such row.
    if (nodeKey == kNoNodeKey)
        return nullptr;
    return findCategory(section,
                        [&](const CategoryDescriptor& row) { return row.nodeKey == nodeKey; });
}

const CategoryDescriptor* categoryByArchive(Section section, QStringView archive) {
    return findCategory(
        section, [&](const CategoryDescriptor& row) { return sameText(archive, row.archive); });
}

const CategoryDescriptor& favouritesCategory(Section section) {
    const CategoryDescriptor* row = findCategory(
        section, [](const CategoryDescriptor& candidate) { return candidate.favourites; });
    // qFatal ends the program. This is reached for a section whose table has no favourites row,
    // such as the working files.
    if (!row)
        qFatal("The working files have no favourites row");
    return *row;
}

std::span<const TreeNodeSpec> treeNodes(Section section) {
    const SectionTables* tables = detail::entryFor(kSections, section);
    return tables ? tables->tree() : std::span<const TreeNodeSpec>();
}

QString categoryMenuCaption(Section section) {
    const SectionTables* tables = detail::entryFor(kSections, section);
    return tables ? QString::fromUtf8(tables->categoryMenu) : QString();
}

} // namespace pelvano::content
