/*
 * Answers lookups on the fixed category tables. categories and treeNodes pick a section's table
 * with a switch. Each find function scans that table in order and returns the first matching row,
 * or null. The working files have no tables, so they get empty spans and no matches, and
 * favouritesCategory aborts for them.
 */
#include "content/catalogue.h"

#include "content/catalogue_tables.h"

#include <QAnyStringView>
#include <QtGlobal>

#include <algorithm>

namespace pelvano::content {
namespace {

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
    // Unused trailing levels of menuPath are null and are skipped. A path of {"Güncel Bilgiler"}
    // gives one caption, and an empty path gives none.
    for (const char* caption : menuPath) {
        if (caption)
            captions.append(QString::fromUtf8(caption));
    }
    return captions;
}

std::span<const CategoryDescriptor> categories(Section section) {
    switch (section) {
    case Section::Tax:
        return detail::taxCategories();
    case Section::CompanyLaw:
        return detail::companyLawCategories();
    case Section::SocialSecurity:
        return detail::socialSecurityCategories();
    case Section::Accountancy:
        return detail::accountancyCategories();
    case Section::WorkingFiles:
        break;
    }
    return {};
}

const CategoryDescriptor* categoryByHandler(Section section, QStringView handler) {
    return findCategory(
        section, [&](const CategoryDescriptor& row) { return sameText(handler, row.handler); });
}

const CategoryDescriptor* categoryByNodeKey(Section section, int nodeKey) {
    // Rows without a tree node store kNoNodeKey. Without this guard, asking for that key would
    // return the first such row.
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
    // qFatal ends the program. This is reached for the working files, whose table is empty.
    if (!row)
        qFatal("The working files have no favourites row");
    return *row;
}

std::span<const TreeNodeSpec> treeNodes(Section section) {
    switch (section) {
    case Section::Tax:
        return detail::taxTree();
    case Section::CompanyLaw:
        return detail::companyLawTree();
    case Section::SocialSecurity:
        return detail::socialSecurityTree();
    case Section::Accountancy:
        return detail::accountancyTree();
    case Section::WorkingFiles:
        break;
    }
    return {};
}

} // namespace pelvano::content
