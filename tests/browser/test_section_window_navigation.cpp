// Every navigation node of the trees and every menu command that leads out of a window.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;
using content::Section;

namespace {

// One tree click and the only navigator call it must cause. The same key can mean different things
// in different sections, for example 51 in SocialSecurity and in Accountancy.
struct NodeCase {
    Section section;
    int nodeKey;
    // A "switch" call names the target window by its form name; the other calls name a shell
    // command.
    const char* call;
};

// clang-format off
constexpr NodeCase kNodeCases[] = {
    {Section::Tax, 201, "switch TForm3"}, {Section::Tax, 202, "switch TForm9"},
    {Section::Tax, 203, "switch TForm4"}, {Section::Tax, 204, "switch TForm7"},
    {Section::Tax, 205, "launcher"}, {Section::Tax, 206, "exit"},
    {Section::Tax, 207, "help"}, {Section::Tax, 208, "about"},
    {Section::CompanyLaw, 21, "switch TForm1"}, {Section::CompanyLaw, 22, "switch TForm9"},
    {Section::CompanyLaw, 23, "switch TForm4"}, {Section::CompanyLaw, 24, "switch TForm7"},
    {Section::CompanyLaw, 27, "launcher"}, {Section::CompanyLaw, 26, "launcher"},
    {Section::CompanyLaw, 31, "help"}, {Section::CompanyLaw, 32, "about"},
    {Section::SocialSecurity, 51, "switch TForm1"}, {Section::SocialSecurity, 52, "switch TForm9"},
    {Section::SocialSecurity, 53, "switch TForm3"}, {Section::SocialSecurity, 54, "switch TForm7"},
    {Section::SocialSecurity, 56, "launcher"}, {Section::SocialSecurity, 57, "launcher"},
    {Section::SocialSecurity, 60, "help"}, {Section::SocialSecurity, 70, "about"},
    {Section::Accountancy, 51, "switch TForm1"}, {Section::Accountancy, 52, "switch TForm4"},
    {Section::Accountancy, 53, "switch TForm3"}, {Section::Accountancy, 54, "switch TForm7"},
    {Section::Accountancy, 56, "launcher"}, {Section::Accountancy, 57, "launcher"},
    {Section::Accountancy, 60, "help"}, {Section::Accountancy, 70, "about"},
};
// clang-format on

struct MenuCase {
    Section section;
    // The captions from the menu bar down to the action. The spaces inside a caption are part of
    // the expected text.
    QStringList path;
    const char* call;
};

// The first step of every path to another section.
const QString kOthers = QStringLiteral("Diğer Bölümler");

const std::vector<MenuCase>& menuCases() {
    // A function-local static, so the lists, including kOthers, are built on the first call from
    // menuCommands_data.
    static const std::vector<MenuCase> cases = {
        {Section::Tax, {kOthers, "Şirketler Hukuku"}, "switch TForm3"},
        {Section::Tax, {kOthers, "Sosyal Güvenlik Mevzuatı"}, "switch TForm4"},
        {Section::Tax, {kOthers, "Mali Müşavir Mevzuatı"}, "switch TForm9"},
        {Section::Tax, {kOthers, "Çalışma Dosyaları"}, "switch TForm7"},
        {Section::Tax, {kOthers, "Ana Menü"}, "launcher"},
        {Section::Tax, {"Yardım      "}, "help"},
        {Section::Tax, {"Kapat     "}, "launcher"},
        {Section::Tax, {"&Tüm Mevzuat         ", "Çıkış"}, "exit"},
        {Section::CompanyLaw, {kOthers, "Vergi Mevzuatı"}, "switch TForm1"},
        {Section::CompanyLaw, {kOthers, "Sosyal Güvenlik"}, "switch TForm4"},
        {Section::CompanyLaw, {kOthers, "Mali Müşavir"}, "switch TForm9"},
        {Section::CompanyLaw, {kOthers, "Çalışma Dosyaları"}, "switch TForm7"},
        {Section::CompanyLaw, {kOthers, "Anamenü"}, "launcher"},
        {Section::CompanyLaw, {"Yardım    "}, "help"},
        {Section::CompanyLaw, {"Kapat    "}, "launcher"},
        {Section::SocialSecurity, {kOthers, "Vergi Mevzuatı"}, "switch TForm1"},
        {Section::SocialSecurity, {kOthers, "Şirketler Hukuku"}, "switch TForm3"},
        {Section::SocialSecurity, {kOthers, "Mali Müşavir"}, "switch TForm9"},
        {Section::SocialSecurity, {kOthers, "Çalışma Dosyaları"}, "switch TForm7"},
        {Section::SocialSecurity, {kOthers, "Ana Menü"}, "launcher"},
        {Section::SocialSecurity, {"  Yardım     "}, "help"},
        {Section::SocialSecurity, {"  Kapat   "}, "launcher"},
        {Section::Accountancy, {kOthers, "Vergi Mevzuatı"}, "switch TForm1"},
        {Section::Accountancy, {kOthers, "Şirketler Hukuku"}, "switch TForm3"},
        {Section::Accountancy, {kOthers, "Sosyal Güvenlik"}, "switch TForm4"},
        {Section::Accountancy, {kOthers, "Çalışma Dosyaları"}, "switch TForm7"},
        {Section::Accountancy, {kOthers, "Ana Menü"}, "launcher"},
        {Section::Accountancy, {"  Yardım   ", "Yardım"}, "help"},
        {Section::Accountancy, {"  Yardım   ", "Hakkında"}, "about"},
        {Section::Accountancy, {"  Kapat   "}, "launcher"},
    };
    return cases;
}

} // namespace

class SectionWindowNavigationTest : public QObject {
    Q_OBJECT

private slots:
    // init runs before each data row, so every row starts with no navigator calls and no dialog
    // messages.
    void init() { library_ = std::make_unique<FixtureLibrary>(); }

    void treeNodes_data() {
        QTest::addColumn<Section>("section");
        QTest::addColumn<int>("nodeKey");
        QTest::addColumn<QString>("call");
        // The row name is the section's form name and the node key, which keeps the rows unique.
        for (const NodeCase& node : kNodeCases)
            QTest::addRow("%s %d", qPrintable(content::formName(node.section)), node.nodeKey)
                << node.section << node.nodeKey << QString::fromUtf8(node.call);
    }

    void treeNodes() {
        QFETCH(Section, section);
        QFETCH(int, nodeKey);
        QFETCH(QString, call);
        std::unique_ptr<SectionWindow> window(openWindow(*library_, section));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTreeWidget* tree = categoryTree(window.get());
        QTreeWidgetItem* item = treeItemWithKey(tree, nodeKey);
        QVERIFY(item);
        clickTreeItem(tree, item);
        // Exactly one call, so a click must not also trigger a second navigation.
        QCOMPARE(library_->navigator.calls, QStringList{call});
    }

    void menuCommands_data() {
        QTest::addColumn<Section>("section");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("call");
        // The row name joins the path with '>'.
        for (const MenuCase& menu : menuCases())
            QTest::addRow("%s %s", qPrintable(content::formName(menu.section)),
                          qPrintable(menu.path.join(QLatin1Char('>'))))
                << menu.section << menu.path << QString::fromUtf8(menu.call);
    }

    void menuCommands() {
        QFETCH(Section, section);
        QFETCH(QStringList, path);
        QFETCH(QString, call);
        std::unique_ptr<SectionWindow> window(openWindow(*library_, section));
        // The window is never shown, so the menu action is found and triggered without any
        // painting.
        QAction* action = menuAction(window->menuBar(), path);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(library_->navigator.calls, QStringList{call});
    }

    // Group nodes only open and close; keys without a row or a command do nothing.
    void groupsAndUnknownKeysDoNothing() {
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTreeWidget* tree = categoryTree(window.get());
        // The first top-level item is a group; a click only opens or closes it.
        clickTreeItem(tree, tree->topLevelItem(0)); // "Vergi Usul Kanunu (213)"
        window->dispatchNodeKey(66);                // Amme "Danıştay Kararları": no archive
        // Keys with no row and no command, such as -1 and 9999, must be ignored without a dialog.
        window->dispatchNodeKey(-1);
        window->dispatchNodeKey(9999);
        QVERIFY(library_->navigator.calls.isEmpty());
        QVERIFY(library_->dialogs.messages.isEmpty());
        // The archive-name field still holds the start page's archive, which shows that none of
        // these inputs loaded a category.
        QCOMPARE(archiveNameField(window.get())->text(), QStringLiteral("basla.dan"));
        QVERIFY(tree->isVisible());
    }

    // Closing by any way tells the shell, and the window goes away by itself.
    void closingEmitsClosedAndDeletes() {
        // The window deletes itself after closing, so only a QPointer can watch it; the pointer
        // turns null once the deferred deletion runs, which is why the test waits.
        QPointer<SectionWindow> window = openWindow(*library_, Section::SocialSecurity);
        window->show();
        QSignalSpy closed(window.data(), &SectionWindow::closed);
        QVERIFY(window->close());
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(window.isNull());
    }

private:
    std::unique_ptr<FixtureLibrary> library_;
};

QTEST_MAIN(SectionWindowNavigationTest)
#include "test_section_window_navigation.moc"
