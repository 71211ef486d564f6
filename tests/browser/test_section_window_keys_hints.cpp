// A reading window used from the keyboard after choosing a category, and its hints: the tree's
// hint for a cut caption, every hint in the hint palette.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_window.h"
#include "content/catalogue/catalogue.h"
#include "content/install/password_roles.h"
#include "reading/window/document_list.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <map>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;
using content::Section;

namespace {

const QStringList kTitles = {QStringLiteral("Madde 1"), QStringLiteral("Madde 2"),
                             QStringLiteral("Madde 3")};
// The colour the current list item must be drawn in while the list has focus;
// listTakesTheKeyboardAfterALoad compares one pixel of the grabbed viewport against it.
const QColor kFocusedSelection(11, 80, 196);
// The background every hint must show; it is checked as the colour most pixels of a grabbed hint
// have, so the hint's text and border can differ.
const QColor kHintBackground(0, 255, 255);

// The first leaf that follows its group directly, so that one Down from the group reaches it.
QTreeWidgetItem* firstLeafUnderAGroup(QTreeWidget* tree) {
    // Walks the tree depth first and takes the first group whose first child has no children and
    // whose key names a Tax category. The test's keyboard route can then reach it with one Down
    // from the expanded group.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* group = *it;
        if (group->childCount() > 0 && group->child(0)->childCount() == 0 &&
            content::categoryByNodeKey(content::Section::Tax,
                                       group->child(0)->data(0, Qt::UserRole).toInt()))
            return group->child(0);
    }
    // No group qualifies; the caller QVERIFYs the result, so that row fails instead of crashing.
    return nullptr;
}

// Picks a category that has both a tree node and menu captions, so the tree route and the menu
// route load the same row.
const content::CategoryDescriptor& categoryInTreeAndMenu(Section section) {
    for (const content::CategoryDescriptor& row : content::categories(section))
        if (row.nodeKey != content::kNoNodeKey && !row.menuCaptions().isEmpty())
            return row;
    // Only reached when no row has both; this needs the section's category list to be non-empty.
    return content::categories(section).front();
}

// The colour most pixels of the image have.
QColor dominantColour(const QImage& image) {
    // Counts every pixel by its exact RGB value. Because the comparison is strict, a tie keeps the
    // first colour in map order, which is the lower QRgb.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (const auto& [rgb, count] : counts) {
        if (count > mostCount) {
            most = rgb;
            mostCount = count;
        }
    }
    return QColor::fromRgb(most);
}

// Qt's tooltip is a top-level label with this object name; it returns null until one is visible,
// so QTRY_VERIFY can poll it.
QWidget* shownHint() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("qtooltip_label") && widget->isVisible())
            return widget;
    return nullptr;
}

void askForHint(QWidget* widget, QPoint at) {
    // A synthetic ToolTip help event at the local point, with the matching global point, asks for
    // the hint as hovering would, without moving the real mouse.
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

void hideHint() {
    QToolTip::hideText();
    // Waits until the tooltip is really gone, so the next query cannot see the previous hint.
    QTRY_VERIFY(!QToolTip::isVisible());
}

} // namespace

class SectionWindowKeysHintsTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listTakesTheKeyboardAfterALoad_data();
    void listTakesTheKeyboardAfterALoad();
    void cutTreeCaptionsHaveTheirHint();
    void everyHintOfAWindowIsOnTheHintBackground_data();
    void everyHintOfAWindowIsOnTheHintBackground();

private:
    std::unique_ptr<FixtureLibrary> library_;
};

// Runs once for the whole class, so every slot shares one library. Each Tax and CompanyLaw
// category archive gets the same three titled documents under that section's content password
// role.
void SectionWindowKeysHintsTest::initTestCase() {
    library_ = std::make_unique<FixtureLibrary>();
    for (const Section section : {Section::Tax, Section::CompanyLaw}) {
        for (const content::CategoryDescriptor& row : content::categories(section)) {
            Entries entries;
            for (const QString& title : kTitles)
                entries.emplace_back(title, fixtureDocument(row.archiveName(), title));
            library_->writeArchive(row.archiveName(), content::contentPasswordRole(section),
                                   entries);
        }
    }
}

void SectionWindowKeysHintsTest::listTakesTheKeyboardAfterALoad_data() {
    QTest::addColumn<Section>("section");
    QTest::addColumn<QString>("route");
    // Each route picks the category a different way: keyboard and mouse through the tree, or the
    // menu bar; the row name tells them apart.
    QTest::newRow("tax tree by keyboard") << Section::Tax << "keyboard";
    QTest::newRow("tax menu") << Section::Tax << "menu";
    QTest::newRow("company law tree by mouse") << Section::CompanyLaw << "mouse";
    QTest::newRow("company law menu") << Section::CompanyLaw << "menu";
}

// Whichever way the category is chosen, the arrow keys then walk the list, and the current
// item is drawn in the focused selection colour.
void SectionWindowKeysHintsTest::listTakesTheKeyboardAfterALoad() {
    QFETCH(Section, section);
    QFETCH(QString, route);
    std::unique_ptr<SectionWindow> window(openWindow(*library_, section));
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTreeWidget* tree = categoryTree(window.get());
    reading::DocumentList* list = documentList(window.get());

    const content::CategoryDescriptor& row = categoryInTreeAndMenu(section);
    // Expands the group and makes it current, so one Down moves onto its first leaf and loads that
    // category.
    if (route == QLatin1String("keyboard")) {
        QTreeWidgetItem* leaf = firstLeafUnderAGroup(tree);
        QVERIFY(leaf);
        leaf->parent()->setExpanded(true);
        tree->setCurrentItem(leaf->parent());
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Down);
    } else if (route == QLatin1String("mouse")) {
        QTreeWidgetItem* leaf = treeItemWithKey(tree, row.nodeKey);
        QVERIFY(leaf);
        tree->setFocus();
        clickTreeItem(tree, leaf);
    } else {
        // The menu path is the section's category menu caption, followed by the row's own
        // captions.
        QAction* action =
            menuAction(window->menuBar(),
                       QStringList{content::categoryMenuCaption(section)} + row.menuCaptions());
        QVERIFY(action);
        action->trigger();
    }
    // The load may finish after the event, so the test waits. Focus must then sit on the list, not
    // on the tree or the menu.
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->count(), kTitles.size());
    QCOMPARE(QApplication::focusWidget(), list);

    // After Down the list row moves by one and the tree's current item stays put. This shows that
    // the key went to the list.
    QTreeWidgetItem* treeCurrent = tree->currentItem();
    const int before = list->currentRow();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(list->currentRow(), before + 1);
    QCOMPARE(tree->currentItem(), treeCurrent);

    // Samples 2 pixels in from the right and 1 below the top of the current row, clear of the
    // row's text.
    const QRect item = list->visualRect(list->model()->index(list->currentRow(), 0));
    const QImage drawn = list->viewport()->grab().toImage();
    QCOMPARE(drawn.pixelColor(item.right() - 2, item.top() + 1), kFocusedSelection);
    QVERIFY(library_->dialogs.messages.isEmpty());
}

void SectionWindowKeysHintsTest::cutTreeCaptionsHaveTheirHint() {
    std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTreeWidget* tree = categoryTree(window.get());
    tree->expandAll();
    // A 150-pixel tree is narrow enough that the longest caption is cut.
    tree->setFixedWidth(150);
    QTreeWidgetItem* longest = tree->topLevelItem(0);
    QTreeWidgetItem* shortest = longest;
    // Longest and shortest go by character count; on a tie the earlier item is kept.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        longest = (*it)->text(0).size() > longest->text(0).size() ? *it : longest;
        shortest = (*it)->text(0).size() < shortest->text(0).size() ? *it : shortest;
    }
    for (QTreeWidgetItem* item : {shortest, longest}) {
        tree->scrollToItem(item);
        QTRY_VERIFY(tree->visualItemRect(item).isValid());
        const QRect cell = tree->visualItemRect(item);
        const int captionWidth = tree->fontMetrics().horizontalAdvance(item->text(0));
        const bool cut = item == longest;
        // Clearly cut, or clearly fitting beside its icon.
        QVERIFY(cut ? captionWidth > cell.width() : captionWidth + 48 < cell.width());
        askForHint(tree->viewport(), cell.center());
        // Only a cut caption shows a hint, and that hint is the full caption.
        if (cut) {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), item->text(0));
        } else {
            QVERIFY(!QToolTip::isVisible());
        }
    }
    // Hides the last hint so it cannot show up in a later test.
    hideHint();
}

// The windows that install the hint settings.
void SectionWindowKeysHintsTest::everyHintOfAWindowIsOnTheHintBackground_data() {
    QTest::addColumn<Section>("section");
    // Rows are named by form name; a failure also prints the object name of the widget whose hint
    // had the wrong background.
    QTest::newRow("TForm1") << Section::Tax;
    QTest::newRow("TForm3") << Section::CompanyLaw;
    QTest::newRow("TForm9") << Section::Accountancy;
}

void SectionWindowKeysHintsTest::everyHintOfAWindowIsOnTheHintBackground() {
    QFETCH(Section, section);
    std::unique_ptr<SectionWindow> shown(openWindow(*library_, section));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    int hinted = 0;
    // Every visible child with a tooltip is asked for its hint, which must show the same text on
    // the hint background.
    for (QWidget* widget : shown->findChildren<QWidget*>()) {
        if (widget->toolTip().isEmpty() || !widget->isVisible())
            continue;
        ++hinted;
        askForHint(widget, widget->rect().center());
        QTRY_VERIFY(shownHint());
        QCOMPARE(QToolTip::text(), widget->toolTip());
        QVERIFY2(dominantColour(shownHint()->grab().toImage()) == kHintBackground,
                 qPrintable(widget->objectName()));
        hideHint();
    }
    // The count guards against a loop that passes because no hinted widget was found.
    QVERIFY(hinted > 5);
}

QTEST_MAIN(SectionWindowKeysHintsTest)
#include "test_section_window_keys_hints.moc"
