// Every catalogue row of every reading window, loaded from its menu command, from the
// favourites menu and from its tree node.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_window.h"
#include "content/catalogue/catalogue.h"
#include "reading/window/document_list.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;
using content::Section;

namespace {

// The reading sections under test. initTestCase writes one archive for every catalogue row of each
// of these, and loadsEveryRow_data builds its rows from the same rows.
constexpr Section kReadingSections[] = {Section::Tax, Section::CompanyLaw, Section::SocialSecurity,
                                        Section::Accountancy};

// The password each window's category archives are written with.
content::PasswordRole archiveRole(Section section) {
    // Tax and CompanyLaw each get their own archive role. Every other section, SocialSecurity and
    // Accountancy included, falls back to the start-page role.
    switch (section) {
    case Section::Tax:
        return content::PasswordRole::TaxArchive;
    case Section::CompanyLaw:
        return content::PasswordRole::SectionArchive;
    default:
        return content::PasswordRole::StartPage;
    }
}

// Titles whose Turkish alphabetical order and descending byte order differ.
const QStringList kAscending = {QStringLiteral("2010/7 Sayılı Karar"),
                                QStringLiteral("2011/2 Sayılı Karar"),
                                QStringLiteral("ana hükümler"), QStringLiteral("Ödeme Esasları")};
// This is kAscending reversed by index. A window that lists its titles in descending order must
// produce exactly this list.
const QStringList kDescending = {kAscending[3], kAscending[2], kAscending[1], kAscending[0]};

} // namespace

// The fixture library is built once in initTestCase and shared by every data row of loadsEveryRow,
// so the rows only read archives and never write them.
class SectionWindowCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all rows. Every catalogue row of every reading section gets an archive of
    // four entries, and each entry's document is built from that archive's name and the entry
    // title.
    void initTestCase() {
        library_ = std::make_unique<FixtureLibrary>();
        for (const Section section : kReadingSections) {
            for (const content::CategoryDescriptor& row : content::categories(section)) {
                Entries entries;
                // Central-directory order deliberately unsorted.
                for (const QString& title :
                     {kAscending[2], kAscending[0], kAscending[3], kAscending[1]})
                    entries.emplace_back(title, fixtureDocument(row.archiveName(), title));
                // Every row writes its own archive under its own name, so a window that loads the
                // wrong row reads a different archive and its name check fails.
                library_->writeArchive(row.archiveName(), archiveRole(section), entries);
            }
        }
    }

    // Each catalogue row yields up to three rows: one for its menu captions, one for a set
    // favourites flag and one for a real node key. A row is named like "<formName> <handler>
    // menu". A catalogue row with none of these yields no row.
    void loadsEveryRow_data() {
        QTest::addColumn<Section>("section");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("route");
        for (const Section section : kReadingSections) {
            for (const content::CategoryDescriptor& row : content::categories(section)) {
                const QString name = content::formName(section) + QLatin1Char(' ') +
                                     QString::fromUtf8(row.handler) + QLatin1Char(' ');
                const QString handler = QString::fromUtf8(row.handler);
                if (!row.menuCaptions().isEmpty())
                    QTest::newRow(qPrintable(name + "menu")) << section << handler << "menu";
                if (row.favourites)
                    QTest::newRow(qPrintable(name + "Göster"))
                        << section << handler << "favourites";
                if (row.nodeKey != content::kNoNodeKey)
                    QTest::newRow(qPrintable(name + "tree")) << section << handler << "tree";
            }
        }
    }

    void loadsEveryRow() {
        QFETCH(Section, section);
        QFETCH(QString, handler);
        QFETCH(QString, route);
        // Rows are found again by handler. The QVERIFY ends the row if the handler no longer names
        // a catalogue row of that section.
        const content::CategoryDescriptor* row = content::categoryByHandler(section, handler);
        QVERIFY(row);
        // A favourites row that is also reached through its menu must sit under the single caption
        // "Popüler".
        if (row->favourites && route == QLatin1String("menu"))
            QVERIFY(row->menuCaptions() == QStringList{QStringLiteral("Popüler")});

        std::unique_ptr<SectionWindow> window(openWindow(*library_, section));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // choose checks with QVERIFY and QCOMPARE inside a helper, and a failure there returns
        // only from the helper. This check stops the row before it compares fields of a window
        // that never loaded.
        choose(window.get(), *row, route);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(archiveNameField(window.get())->text(), row->archiveName());
        QCOMPARE(listHeader(window.get())->text(), row->headerText());
        // Panel 1 of the status bar joins the fixture banner and the row's status text with a
        // spaced dash.
        QCOMPARE(statusPanelText(window.get(), 1), QString::fromUtf8(FixtureLibrary::kBanner) +
                                                       QStringLiteral("   -   ") +
                                                       row->statusText());
        reading::DocumentList* list = documentList(window.get());
        QVERIFY(list->isVisible());
        // Loading a category swaps the tree out for the document list.
        QVERIFY(!categoryTree(window.get())->isVisible());
        // Only a Sorted row expects kAscending. Any other order expects the reversed list.
        const bool ascending = row->order == content::ListOrder::Sorted;
        QCOMPARE(list->titles(), ascending ? kAscending : kDescending);

        // The entry opened on load is kDescending[0] only for a Descending row. Every other order
        // opens kAscending[0].
        const QString opened =
            row->order == content::ListOrder::Descending ? kDescending[0] : kAscending[0];
        QCOMPARE(list->currentTitle(), opened);
        QCOMPARE(titleField(window.get())->text(), opened);
        // The fixture document written in initTestCase renders as this text. The check therefore
        // ties the opened document to both its archive and its title.
        QCOMPARE(viewerText(window.get()),
                 QStringLiteral("Belge %1 / %2").arg(row->archiveName(), opened));
        // A clean load raises no dialog and makes no navigator call.
        QVERIFY(library_->dialogs.messages.isEmpty());
        QVERIFY(library_->navigator.calls.isEmpty());
    }

private:
    // The route is "menu" or "favourites", and any other value takes the tree path.
    static void choose(SectionWindow* window, const content::CategoryDescriptor& row,
                       const QString& route) {
        QMenuBar* bar = window->menuBar();
        if (route == QLatin1String("menu")) {
            // The menu path is the section's category menu caption followed by the row's own
            // captions.
            QAction* action = menuAction(
                bar, QStringList{content::categoryMenuCaption(row.section)} + row.menuCaptions());
            QVERIFY(action);
            action->trigger();
        } else if (route == QLatin1String("favourites")) {
            // The favourites route triggers the window's one show action whatever the row is. The
            // row reaches it only by carrying the favourites flag.
            QAction* show = window->findChild<QAction*>(QStringLiteral("Gster1"));
            QVERIFY(show);
            QCOMPARE(show->text(), QStringLiteral("Göster"));
            show->trigger();
        } else {
            QTreeWidget* tree = categoryTree(window);
            // The tree item is looked up by node key, and its label must match the row's tree node
            // text before it is clicked.
            QTreeWidgetItem* item = treeItemWithKey(tree, row.nodeKey);
            QVERIFY(item);
            QCOMPARE(item->text(0), QString::fromUtf8(row.treeNode));
            clickTreeItem(tree, item);
        }
    }

    // Written only in initTestCase and kept until the test object is destroyed.
    std::unique_ptr<FixtureLibrary> library_;
};

QTEST_MAIN(SectionWindowCatalogueTest)
#include "test_section_window_catalogue.moc"
