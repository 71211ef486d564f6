/*
 * Checks the catalogue's fixed tables for each reading section against reference data from
 * test_catalogue_parse: window names and captions, category rows and their lookups by handler,
 * archive and node key, the tree, navigation keys, the update file list and the walk lists. Most
 * tests are data driven, with one row per section through addSectionRows, or one per reference row
 * or key. Lookups are compared by address, so each key must lead to the very descriptor the table
 * holds. Keys that must find nothing and the archive missing from the update list are pinned
 * explicitly.
 */
#include "content/catalogue/catalogue.h"
#include "content/test_catalogue_parse.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace pelvano::content;
using reference::ExpectedNode;
using reference::ExpectedRow;

namespace pelvano::content::reference {

// QTest finds this overload by argument-dependent lookup and prints a node as depth, quoted text
// and node key when a comparison of ExpectedNode lists fails.
char* toString(const ExpectedNode& node) {
    return QTest::toString(
        QStringLiteral("%1 \"%2\" %3").arg(node.depth).arg(node.text).arg(node.nodeKey));
}

} // namespace pelvano::content::reference

namespace {

// Shared data function: one row per reading section, named after its form name, such as "TForm1"
// for Tax.
void addSectionRows() {
    QTest::addColumn<Section>("section");
    for (const Section section : kReadingSections)
        QTest::newRow(qPrintable(formName(section))) << section;
}

// Converts the catalogue's UTF-8 C-string lists to QStringLists for comparison with the reference,
// order kept.
QStringList toStringList(std::span<const char* const> names) {
    QStringList list;
    for (const char* name : names)
        list.append(QString::fromUtf8(name));
    return list;
}

// Archive names of a section's categories whose favourites flag matches, in table order.
QStringList archivesOf(Section section, bool favourites) {
    QStringList archives;
    for (const CategoryDescriptor& row : categories(section)) {
        if (row.favourites == favourites)
            archives.append(row.archiveName());
    }
    return archives;
}

// A node is a group when the next node is deeper, so the last node never is: depths 0, 1, 1 make
// only index 0 a group.
bool isGroup(std::span<const TreeNodeSpec> nodes, std::size_t index) {
    return index + 1 < nodes.size() && nodes[index + 1].depth > nodes[index].depth;
}

// Tree nodes the catalogue leaves out: "Danıştay Kararları" under laws that have no decisions.
bool isLeftOut(Section section, const ExpectedNode& node) {
    return section == Section::Tax && (node.nodeKey == 66 || node.nodeKey == 106);
}

} // namespace

// Registered so these types can serve as test data columns.
Q_DECLARE_METATYPE(Section)
Q_DECLARE_METATYPE(NavigationAction)
Q_DECLARE_METATYPE(ExpectedRow)

class CatalogueTest final : public QObject {
    Q_OBJECT

private slots:
    void sectionNames_data();
    void sectionNames();
    void rowCounts_data() { addSectionRows(); }
    void rowCounts();
    void rows_data();
    void rows();
    void trees_data() { addSectionRows(); }
    void trees();
    void treeKeysDispatch_data() { addSectionRows(); }
    void treeKeysDispatch();
    void navigationKeys_data();
    void navigationKeys();
    void keysThatDoNothing_data();
    void keysThatDoNothing();
    void updateList();
    void walkLists_data() { addSectionRows(); }
    void walkLists();
    void archivesReachTheUpdate();
};

void CatalogueTest::sectionNames_data() {
    QTest::addColumn<Section>("section");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("categoryMenu");
    // Captions are compared character for character, leading and trailing spaces and the &
    // accelerator included.
    QTest::newRow("tax") << Section::Tax << "TForm1"
                         << "vergi"
                         << "&Tüm Mevzuat         ";
    QTest::newRow("company law") << Section::CompanyLaw << "TForm3"
                                 << "sirket"
                                 << "  Şirketler Mevzuatı      ";
    QTest::newRow("social security") << Section::SocialSecurity << "TForm4"
                                     << "sosyal"
                                     << "  Sosyal Güvenlik Kurumları       ";
    QTest::newRow("accountancy") << Section::Accountancy << "TForm9"
                                 << "smmm"
                                 << "  Mali Müşavir        ";
    // Working files has neither text nor category menu caption, so null strings are expected.
    QTest::newRow("working files") << Section::WorkingFiles << "TForm7" << QString() << QString();
}

void CatalogueTest::sectionNames() {
    QFETCH(Section, section);
    QFETCH(QString, form);
    QFETCH(QString, text);
    QFETCH(QString, categoryMenu);
    QCOMPARE(formName(section), form);
    QCOMPARE(sectionText(section), text);
    QCOMPARE(categoryMenuCaption(section), categoryMenu);
}

void CatalogueTest::rowCounts() {
    QFETCH(Section, section);
    // Any section not named expects 17; the table size and the reference row count must both match
    // it.
    const int expected = section == Section::Tax              ? 85
                         : section == Section::CompanyLaw     ? 13
                         : section == Section::SocialSecurity ? 18
                                                              : 17;
    const auto rows = categories(section);
    QCOMPARE(qsizetype(rows.size()), expected);
    QCOMPARE(reference::expectedRows(section).size(), expected);
    // The favourites row is the last one, and the only one.
    QCOMPARE(&favouritesCategory(section), &rows.back());
    QCOMPARE(std::ranges::count_if(rows, &CategoryDescriptor::favourites), 1);
    // Checked on every data row, whatever section was fetched.
    QVERIFY(categories(Section::WorkingFiles).empty());
}

void CatalogueTest::rows_data() {
    QTest::addColumn<Section>("section");
    QTest::addColumn<int>("index");
    QTest::addColumn<ExpectedRow>("expected");
    for (const Section section : kReadingSections) {
        const auto rows = reference::expectedRows(section);
        // One data row per reference row, named by form and handler; the index picks the same
        // position in the catalogue table.
        for (int index = 0; index < rows.size(); ++index) {
            QTest::addRow("%s %s", qPrintable(formName(section)), qPrintable(rows[index].handler))
                << section << index << rows[index];
        }
    }
}

void CatalogueTest::rows() {
    QFETCH(Section, section);
    QFETCH(int, index);
    QFETCH(ExpectedRow, expected);
    // Catalogue table and reference must list rows in the same order.
    const CategoryDescriptor& row = categories(section)[std::size_t(index)];

    QCOMPARE(row.section, section);
    QCOMPARE(QString::fromUtf8(row.handler), expected.handler);
    QCOMPARE(row.menuCaptions(), expected.menuPath);
    QCOMPARE(row.favourites, expected.favourites);
    QCOMPARE(QString::fromUtf8(row.treeNode), expected.treeNode);
    QCOMPARE(row.nodeKey, expected.nodeKey);
    QCOMPARE(row.archiveName(), expected.archive);
    QCOMPARE(row.headerText(), expected.header);
    QCOMPARE(row.statusText(), expected.status);
    QCOMPARE(row.order, expected.order);
    QCOMPARE(row.saveButton, expected.saveButton);
    QCOMPARE(row.readOnly, expected.readOnly);

    // Handler names repeat across windows; within one window each leads to its own row.
    QCOMPARE(categoryByHandler(section, expected.handler), &row);
    // Lookups by archive and node key must also return this row's address, so neither may repeat
    // within a section.
    QCOMPARE(categoryByArchive(section, expected.archive), &row);
    QCOMPARE(categoryByNodeKey(section, expected.nodeKey), &row);
}

void CatalogueTest::trees() {
    QFETCH(Section, section);
    QList<ExpectedNode> expected = reference::expectedTree(section);
    // Nodes the catalogue omits are dropped from the reference before the whole list is compared
    // in order.
    expected.removeIf([&](const ExpectedNode& node) { return isLeftOut(section, node); });
    QList<ExpectedNode> actual;
    for (const TreeNodeSpec& node : treeNodes(section))
        actual.append({node.depth, QString::fromUtf8(node.text), node.nodeKey});
    QCOMPARE(actual, expected);
}

void CatalogueTest::treeKeysDispatch() {
    QFETCH(Section, section);
    const auto nodes = treeNodes(section);
    // Leaf keys are gathered to check afterwards that every category hangs on a leaf.
    QSet<int> leafKeys;
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const TreeNodeSpec& node = nodes[index];
        const CategoryDescriptor* row = categoryByNodeKey(section, node.nodeKey);
        const auto navigation = navigationByNodeKey(section, node.nodeKey);
        // Group nodes must lead to neither a category nor a navigation action.
        if (isGroup(nodes, index)) {
            QVERIFY2(!row && !navigation, node.text);
            continue;
        }
        leafKeys.insert(node.nodeKey);
        // A leaf must lead to exactly one of the two, never both or neither.
        QVERIFY2(bool(row) != navigation.has_value(), node.text);
        if (row)
            QCOMPARE(QString::fromUtf8(row->treeNode), QString::fromUtf8(node.text));
    }
    // Every category's node key must appear among the tree's leaves.
    for (const CategoryDescriptor& row : categories(section))
        QVERIFY2(leafKeys.contains(row.nodeKey), row.handler);
    // The favourites row sits at node key 700 in each reading section.
    QCOMPARE(favouritesCategory(section).nodeKey, 700);
}

void CatalogueTest::navigationKeys_data() {
    QTest::addColumn<Section>("section");
    QTest::addColumn<int>("key");
    QTest::addColumn<NavigationAction>("action");
    QTest::addColumn<Section>("target");
    using enum NavigationAction;
    // Key numbers repeat across sections with other meanings: 51 switches Social Security and
    // Accountancy to Tax but means nothing in Company Law. Actions other than SwitchSection name
    // the section itself as target.
    const struct {
        Section section;
        int key;
        NavigationAction action;
        Section target;
    } keys[] = {
        {Section::Tax, 201, SwitchSection, Section::CompanyLaw},
        {Section::Tax, 202, SwitchSection, Section::Accountancy},
        {Section::Tax, 203, SwitchSection, Section::SocialSecurity},
        {Section::Tax, 204, SwitchSection, Section::WorkingFiles},
        {Section::Tax, 205, ReturnToLauncher, Section::Tax},
        {Section::Tax, 206, ExitProgram, Section::Tax},
        {Section::Tax, 207, OpenHelp, Section::Tax},
        {Section::Tax, 208, ShowAbout, Section::Tax},
        {Section::CompanyLaw, 21, SwitchSection, Section::Tax},
        {Section::CompanyLaw, 22, SwitchSection, Section::Accountancy},
        {Section::CompanyLaw, 23, SwitchSection, Section::SocialSecurity},
        {Section::CompanyLaw, 24, SwitchSection, Section::WorkingFiles},
        {Section::CompanyLaw, 27, ReturnToLauncher, Section::CompanyLaw},
        {Section::CompanyLaw, 26, ReturnToLauncher, Section::CompanyLaw},
        {Section::CompanyLaw, 31, OpenHelp, Section::CompanyLaw},
        {Section::CompanyLaw, 32, ShowAbout, Section::CompanyLaw},
        {Section::SocialSecurity, 51, SwitchSection, Section::Tax},
        {Section::SocialSecurity, 52, SwitchSection, Section::Accountancy},
        {Section::SocialSecurity, 53, SwitchSection, Section::CompanyLaw},
        {Section::SocialSecurity, 54, SwitchSection, Section::WorkingFiles},
        {Section::SocialSecurity, 56, ReturnToLauncher, Section::SocialSecurity},
        {Section::SocialSecurity, 57, ReturnToLauncher, Section::SocialSecurity},
        {Section::SocialSecurity, 60, OpenHelp, Section::SocialSecurity},
        {Section::SocialSecurity, 70, ShowAbout, Section::SocialSecurity},
        {Section::Accountancy, 51, SwitchSection, Section::Tax},
        {Section::Accountancy, 52, SwitchSection, Section::SocialSecurity},
        {Section::Accountancy, 53, SwitchSection, Section::CompanyLaw},
        {Section::Accountancy, 54, SwitchSection, Section::WorkingFiles},
        {Section::Accountancy, 56, ReturnToLauncher, Section::Accountancy},
        {Section::Accountancy, 57, ReturnToLauncher, Section::Accountancy},
        {Section::Accountancy, 60, OpenHelp, Section::Accountancy},
        {Section::Accountancy, 70, ShowAbout, Section::Accountancy},
    };
    for (const auto& key : keys) {
        QTest::addRow("%s %d", qPrintable(formName(key.section)), key.key)
            << key.section << key.key << key.action << key.target;
    }
}

void CatalogueTest::navigationKeys() {
    QFETCH(Section, section);
    QFETCH(int, key);
    QFETCH(NavigationAction, action);
    QFETCH(Section, target);
    // Each listed key must yield its action, must not be a category key and must appear in the
    // tree.
    const auto navigation = navigationByNodeKey(section, key);
    QVERIFY(navigation);
    QCOMPARE(navigation->nodeKey, key);
    QCOMPARE(navigation->action, action);
    QCOMPARE(navigation->target, target);
    QVERIFY(!categoryByNodeKey(section, key));
    const auto nodes = treeNodes(section);
    QVERIFY(
        std::ranges::any_of(nodes, [&](const TreeNodeSpec& node) { return node.nodeKey == key; }));
}

void CatalogueTest::keysThatDoNothing_data() {
    QTest::addColumn<Section>("section");
    QTest::addColumn<int>("key");
    // Rows cover left-out decision nodes, group keys, numbers next to navigation keys, keys of
    // other windows, kNoNodeKey, and key 700 in Working Files, which has no categories.
    QTest::newRow("tax: decisions of 6183") << Section::Tax << 66;
    QTest::newRow("tax: decisions of Harçlar") << Section::Tax << 106;
    QTest::newRow("tax: group key") << Section::Tax << -1;
    QTest::newRow("tax: next to navigation") << Section::Tax << 209;
    QTest::newRow("tax: no node") << Section::Tax << kNoNodeKey;
    QTest::newRow("company law: tax navigation") << Section::CompanyLaw << 201;
    QTest::newRow("company law: social navigation") << Section::CompanyLaw << 51;
    QTest::newRow("company law: unused") << Section::CompanyLaw << 25;
    QTest::newRow("social security: group 80") << Section::SocialSecurity << 80;
    QTest::newRow("social security: group 0") << Section::SocialSecurity << 0;
    QTest::newRow("social security: unused") << Section::SocialSecurity << 7;
    QTest::newRow("accountancy: group 0") << Section::Accountancy << 0;
    QTest::newRow("accountancy: a company-law window key") << Section::Accountancy << 24;
    QTest::newRow("accountancy: unused") << Section::Accountancy << 10;
    QTest::newRow("working files") << Section::WorkingFiles << 700;
}

void CatalogueTest::keysThatDoNothing() {
    QFETCH(Section, section);
    QFETCH(int, key);
    QVERIFY(!categoryByNodeKey(section, key));
    QVERIFY(!navigationByNodeKey(section, key));
}

void CatalogueTest::updateList() {
    const QStringList expected = reference::expectedUpdateList();
    // Pinning the reference size keeps a short parse from passing against an equally short
    // catalogue list.
    QCOMPARE(expected.size(), 129);
    QCOMPARE(toStringList(updateFileList()), expected);
}

void CatalogueTest::walkLists() {
    QFETCH(Section, section);
    const auto expected = reference::expectedWalk(section);
    // Walk lengths per section; any section not named expects 16.
    const int count = section == Section::Tax              ? 72
                      : section == Section::CompanyLaw     ? 12
                      : section == Section::SocialSecurity ? 13
                                                           : 16;
    QCOMPARE(expected.archives.size(), count);
    QCOMPARE(toStringList(sectionWalkList(section)), expected.archives);
    QCOMPARE(sectionWalkClosingArchive(section), expected.closingArchive);

    // The walk visits categories of its own section only, never the favourites.
    const QStringList ownArchives = archivesOf(section, false);
    // The walk names only non-favourites archives of its own section.
    for (const QString& archive : expected.archives)
        QVERIFY2(ownArchives.contains(archive), qPrintable(archive));
}

void CatalogueTest::archivesReachTheUpdate() {
    const QStringList update = toStringList(updateFileList());
    QStringList categoryArchives;
    QStringList missing;
    for (const Section section : kReadingSections) {
        for (const QString& archive : archivesOf(section, false)) {
            categoryArchives.append(archive);
            if (!update.contains(archive))
                missing.append(archive);
        }
        // A favourites archive must never be on the update list.
        QVERIFY(!update.contains(favouritesCategory(section).archiveName()));
        // Every archive a section walk visits must be on the update list.
        for (const char* archive : sectionWalkList(section))
            QVERIFY2(update.contains(QString::fromUtf8(archive)), archive);
    }
    // The decisions of the new corporate tax law are not on the update server's list.
    QCOMPARE(missing, QStringList{QStringLiteral("dkarkvy.dan")});
    // Every update file belongs to some category, basla.dan being the one exception.
    for (const QString& archive : update) {
        QVERIFY2(categoryArchives.contains(archive) || archive == QStringLiteral("basla.dan"),
                 qPrintable(archive));
    }
    // No file appears twice: the set is as large as the list.
    QCOMPARE(QSet<QString>(update.cbegin(), update.cend()).size(), update.size());
}

QTEST_GUILESS_MAIN(CatalogueTest)
#include "test_catalogue.moc"
