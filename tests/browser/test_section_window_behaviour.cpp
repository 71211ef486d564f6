// A reading window from creation to reading: start page, failures of archives and entries,
// the list click, the layout buttons and the per-window differences of a category load.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_window.h"
#include "collections/window/working_files_store.h"
#include "content/catalogue/catalogue.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_list.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;
using content::Section;

namespace {

// The titles used in the fixture archives. Index 2, "Üçüncü Madde", is the third row that the
// click and open tests pick.
const QStringList kTitles = {QStringLiteral("Birinci Madde"), QStringLiteral("İkinci Madde"),
                             QStringLiteral("Üçüncü Madde")};

// Pairs each title with a fixture document of the archive. Per the checks, such a document shows
// as "Belge <archive> / <title>".
Entries documentsOf(const QString& archive, const QStringList& titles) {
    Entries entries;
    for (const QString& title : titles)
        entries.emplace_back(title, fixtureDocument(archive, title));
    return entries;
}

// Finds the category row by its handler name within the window's own section. If there is no such
// row, the QVERIFY fails the test and returns from this helper without loading anything.
void loadByHandler(SectionWindow* window, const char* handler) {
    const auto* row = content::categoryByHandler(window->section(), QString::fromUtf8(handler));
    QVERIFY(row);
    window->loadCategory(*row);
}

QCheckBox* checkBox(SectionWindow* window, const char* name) {
    // Null if the window has no check box of that name.
    return window->findChild<QCheckBox*>(QString::fromUtf8(name));
}

} // namespace

class SectionWindowBehaviourTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh library for every test. Each test owns its window through a unique_ptr, so the
    // window is gone before the next init replaces the library.
    void init() { library_ = std::make_unique<FixtureLibrary>(); }

    // The columns give the section, its caption, whether the start page fills the archive and
    // title fields, and the object names of the "or" check box, the word box and the hidden tool
    // bar. The tax window names these differently from the other three.
    void creation_data() {
        QTest::addColumn<Section>("section");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("startFields");
        QTest::addColumn<QString>("orBox");
        QTest::addColumn<QString>("wordBox");
        QTest::addColumn<QString>("toolBar");
        QTest::newRow("TForm1") << Section::Tax << "Nivora Pelvano - Vergi Mevzuatı" << true
                                << "CheckBox3"
                                << "Edit1"
                                << "ToolBar3";
        QTest::newRow("TForm3") << Section::CompanyLaw << "Nivora Pelvano - Şirketler Hukuku"
                                << true << "CheckBox1"
                                << "Edit4"
                                << "ToolBar4";
        QTest::newRow("TForm4") << Section::SocialSecurity
                                << "Nivora Pelvano - Sosyal Güvenlik Hukuku" << false << "CheckBox1"
                                << "Edit4"
                                << "ToolBar4";
        QTest::newRow("TForm9") << Section::Accountancy << "Nivora Pelvano - Mali Müşavir" << false
                                << "CheckBox1"
                                << "Edit4"
                                << "ToolBar4";
    }

    void creation() {
        QFETCH(Section, section);
        QFETCH(QString, caption);
        QFETCH(bool, startFields);
        QFETCH(QString, orBox);
        QFETCH(QString, wordBox);
        QFETCH(QString, toolBar);
        std::unique_ptr<SectionWindow> window(openWindow(*library_, section));

        QCOMPARE(window->objectName(), content::formName(section));
        QCOMPARE(window->windowTitle(), caption);
        // The maximised flag is set at creation, before any show.
        QVERIFY(window->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(viewerText(window.get()), QString::fromUtf8(FixtureLibrary::kStartPageText));
        // Only the tax and company-law windows copy the start page's archive name and title into
        // the fields; the others leave them empty.
        QCOMPARE(archiveNameField(window.get())->text(),
                 startFields ? QStringLiteral("basla.dan") : QString());
        QCOMPARE(titleField(window.get())->text(),
                 startFields ? QStringLiteral("basla") : QString());
        // Status panel 1 holds the banner followed by the version and update text.
        QCOMPARE(statusPanelText(window.get(), 1),
                 QString::fromUtf8(FixtureLibrary::kBannerWithPhone) +
                     QStringLiteral("  Version: 5.6 Guncelleme: 0"));
        QVERIFY(!window->isArchiveBusy());
        QVERIFY(
            window->findChild<reading::DocumentViewer*>(QStringLiteral("RichEdit1"))->isReadOnly());
        // At creation the document list is hidden and the category tree is shown.
        QVERIFY(documentList(window.get())->isHidden());
        QVERIFY(!categoryTree(window.get())->isHidden());

        QCOMPARE(window->findChild<QCheckBox*>(orBox)->toolTip(),
                 QStringLiteral("Aranacak kelimelerin herbirinin \nayrı olarak sorgulanarak "
                                "\nsonuçların listeye eklenmesi\niçin seçili hale getirin."));
        QComboBox* words = window->findChild<QComboBox*>(wordBox);
        QVERIFY(words);
        QCOMPARE(words->currentText(), QStringLiteral("kelime"));
        QCOMPARE(words->toolTip(), QStringLiteral("Arama yapmak istediğiniz \nkelime sayısı "
                                                  "birden fazla ise \n araya + işaretini koyunuz"));

        // The commands of features not offered yet are there, and disabled.
        for (const char* name : {"JvgBitBtn6", "wordaktar", "mailgonder"})
            QVERIFY2(!window->findChild<QToolButton*>(QString::fromUtf8(name))->isEnabled(), name);
        // The box is the search history and takes words before the search is offered.
        QVERIFY(words->isEnabled());
        // The favourites are the window's own.
        QVERIFY(window->findChild<QToolButton*>(QStringLiteral("dosyayasakla"))->isEnabled());
        // The favourites commands Gster1, Ekle1 and Sil1 are enabled from the start.
        for (const char* name : {"Gster1", "Ekle1", "Sil1"})
            QVERIFY2(window->findChild<QAction*>(QString::fromUtf8(name))->isEnabled(), name);
        QVERIFY(window->findChild<QToolBar*>(toolBar)->isHidden());
        QVERIFY(window->findChild<QToolBar*>(QStringLiteral("FormatBar"))->isHidden());
    }

    // The tax, company-law and accountancy windows make hints aqua for the rest of the run.
    void hintSettingsAreApplied() {
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Accountancy));
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0, 255, 255));
    }

    void unreadableArchiveIsReported() {
        // A damaged archive is written under the file name that the tax category below opens.
        library_->writeDamagedArchive(QStringLiteral("vukmd.dan"));
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
        const QString startStatus = statusPanelText(window.get(), 1);
        loadByHandler(window.get(), "KanunMaddeleri1Click");

        // The failure gives one message naming the archive. The list stays empty but gets the
        // category's header, the status keeps its start text, and the viewer is cleared.
        QCOMPARE(library_->dialogs.messages, QStringList{"Could not open \"vukmd.dan\"!"});
        QCOMPARE(documentList(window.get())->count(), 0);
        QCOMPARE(listHeader(window.get())->text(),
                 QStringLiteral("VERGİ USUL KANUNU - KANUN MADDELERİ"));
        QCOMPARE(statusPanelText(window.get(), 1), startStatus);
        QCOMPARE(viewerText(window.get()), QString());
    }

    void missingArchiveShowsAnEmptyList() {
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::SocialSecurity));
        // No file sskmd.dan is written, so loading its category shows no message. It leaves an
        // empty list, yet still puts the archive name in its field and the category name at the
        // end of the status.
        loadByHandler(window.get(), "SSKKanunu1Click");
        QVERIFY(library_->dialogs.messages.isEmpty());
        QCOMPARE(documentList(window.get())->count(), 0);
        QCOMPARE(viewerText(window.get()), QString());
        QCOMPARE(titleField(window.get())->text(), QString());
        QCOMPARE(archiveNameField(window.get())->text(), QStringLiteral("sskmd.dan"));
        QVERIFY(statusPanelText(window.get(), 1)
                    .endsWith(QStringLiteral("   -   SOSYAL SİGORTALAR-KANUN MADDELERİ ")));
    }

    // An entry that cannot be decrypted leaves the viewer empty and the next one opens.
    void unreadableEntryDoesNotBlockTheNext() {
        const QString archive = QStringLiteral("as.dan");
        // Two writes to one archive with different password roles. Per the checks, the archive
        // ends up with three entries, and the first, written with the tax archive role, is the one
        // this window cannot decrypt.
        library_->writeArchive(archive, content::PasswordRole::SectionArchive,
                               documentsOf(archive, {kTitles[1], kTitles[2]}));
        library_->writeArchive(archive, content::PasswordRole::TaxArchive,
                               documentsOf(archive, {kTitles[0]}));
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::CompanyLaw));
        loadByHandler(window.get(), "Anonimirketler1Click");
        // Loading the category selects the first row and tries to open it. The failed open leaves
        // the viewer empty and the archive not busy.
        QCOMPARE(documentList(window.get())->currentTitle(), kTitles[0]);
        QCOMPARE(viewerText(window.get()), QString());
        QVERIFY(!window->isArchiveBusy());

        documentList(window.get())->setCurrentRow(2);
        // Opening the third row works after the failure and shows no message.
        window->openCurrentItem();
        QCOMPARE(viewerText(window.get()), QStringLiteral("Belge as.dan / Üçüncü Madde"));
        QCOMPARE(titleField(window.get())->text(), kTitles[2]);
        QVERIFY(library_->dialogs.messages.isEmpty());
    }

    // A mouse click and a keyboard move both open the current item.
    void clickAndKeyboardOpenDocuments() {
        const QString archive = QStringLiteral("smmmmd.dan");
        // Written with the start-page role, which the accountancy window is expected to read.
        library_->writeArchive(archive, content::PasswordRole::StartPage,
                               documentsOf(archive, kTitles));
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Accountancy));
        window->show();
        // The window is shown and exposed first, so that visualRect gives real coordinates for the
        // click.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        loadByHandler(window.get(), "evikUygulamaTebli1Click");
        reading::DocumentList* list = documentList(window.get());

        const QRect third = list->visualRect(list->model()->index(2, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(viewerText(window.get()), QStringLiteral("Belge smmmmd.dan / Üçüncü Madde"));
        QCOMPARE(titleField(window.get())->text(), kTitles[2]);

        // The Up key alone moves to the second row and opens it; no Enter is pressed.
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(titleField(window.get())->text(), kTitles[1]);
        QCOMPARE(viewerText(window.get()), QStringLiteral("Belge smmmmd.dan / İkinci Madde"));
    }

    void layoutButtons_data() {
        QTest::addColumn<Section>("section");
        QTest::addColumn<QStringList>("buttons"); // tree, list, both
        QTest::newRow("TForm1") << Section::Tax
                                << QStringList{"tfXPButton1", "tfXPButton2", "tfXPButton3"};
        QTest::newRow("TForm3") << Section::CompanyLaw
                                << QStringList{"tfXPButton5", "tfXPButton6", "SpeedButton1"};
        QTest::newRow("TForm4") << Section::SocialSecurity
                                << QStringList{"SpeedButton3", "SpeedButton2", "SpeedButton1"};
        QTest::newRow("TForm9") << Section::Accountancy
                                << QStringList{"SpeedButton3", "SpeedButton2", "SpeedButton1"};
    }

    void layoutButtons() {
        QFETCH(Section, section);
        QFETCH(QStringList, buttons);
        std::unique_ptr<SectionWindow> window(openWindow(*library_, section));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QWidget* tree = categoryTree(window.get());
        QWidget* list = documentList(window.get());
        // Fails the test if the button is missing or disabled. A failing QVERIFY2 returns only
        // from the lambda, so the following layout check is then what fails.
        const auto click = [&](const QString& name) {
            auto* button = window->findChild<QToolButton*>(name);
            QVERIFY2(button && button->isEnabled(), qPrintable(name));
            QTest::mouseClick(button, Qt::LeftButton);
        };

        // buttons[1] shows the list alone, buttons[2] shows both panes, and buttons[0] shows the
        // tree alone.
        click(buttons[1]);
        QVERIFY(list->isVisible() && !tree->isVisible());
        click(buttons[2]);
        QVERIFY(list->isVisible() && tree->isVisible());
        const bool treeLeftOfList = tree->x() < list->x();
        // Tax and company law place the tree to the left of the list; social security and
        // accountancy place it to the right.
        QCOMPARE(treeLeftOfList, section == Section::Tax || section == Section::CompanyLaw);
        click(buttons[0]);
        QVERIFY(!list->isVisible() && tree->isVisible());
        // tfXPButton34, present in every window, hides both panes so the viewer takes the full
        // page.
        click(QStringLiteral("tfXPButton34"));
        QVERIFY(!list->isVisible() && !tree->isVisible());

        // A category brings the list back after full page.
        window->loadCategory(content::favouritesCategory(section));
        QVERIFY(list->isVisible() && !tree->isVisible());
    }

    // In the tax window every category the tree selection passes over is loaded, and
    // reaching "ÇIK" ends the program.
    void taxTreeFollowsTheKeyboard() {
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTreeWidget* tree = categoryTree(window.get());
        // The item with key 1 loads vukmd.dan. Each Down key then loads the next category without
        // a click.
        QTreeWidgetItem* first = treeItemWithKey(tree, 1);
        clickTreeItem(tree, first);
        QCOMPARE(archiveNameField(window.get())->text(), QStringLiteral("vukmd.dan"));
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(archiveNameField(window.get())->text(), QStringLiteral("vukbk.dan"));
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(archiveNameField(window.get())->text(), QStringLiteral("vuktb.dan"));

        // The item with key 205 lies in a collapsed branch, so its parent is expanded to make the
        // next Down reach the item after it.
        QTreeWidgetItem* launcher = treeItemWithKey(tree, 205);
        launcher->parent()->setExpanded(true);
        tree->setCurrentItem(launcher);
        // Selecting the item asks the recording navigator for the launcher. Moving past it records
        // "exit".
        QCOMPARE(library_->navigator.calls, QStringList{"launcher"});
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(library_->navigator.calls, (QStringList{"launcher", "exit"}));
    }

    // The company-law window unticks "Aktif" on every category command and tree click, and
    // a click on the node already selected loads its category again.
    void companyLawUnticksActive() {
        const QString archive = QStringLiteral("ltd.dan");
        library_->writeArchive(archive, content::PasswordRole::SectionArchive,
                               documentsOf(archive, kTitles));
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::CompanyLaw));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCheckBox* active = checkBox(window.get(), "CheckBox3");
        QCOMPARE(active->text(), QStringLiteral("Aktif"));

        active->setChecked(true);
        // The menu path must use the padded menu text exactly as it appears in the window.
        menuAction(window->menuBar(), {"  Şirketler Mevzuatı      ", "Limited Şirketler"})
            ->trigger();
        QVERIFY(!active->isChecked());

        QTreeWidget* tree = categoryTree(window.get());
        // A category load hides the tree, as the layout test shows, so the tree is brought back
        // before each click on it.
        window->showPanes(PaneLayout::Tree);
        clickTreeItem(tree, treeItemWithKey(tree, 2));
        documentList(window.get())->setCurrentRow(2);
        window->openCurrentItem();
        active->setChecked(true);
        window->showPanes(PaneLayout::Tree);
        // Clicking the node that is already current loads its category again, which resets the
        // title from the opened third row to the first.
        clickTreeItem(tree, tree->currentItem());
        QVERIFY(!active->isChecked());
        QCOMPARE(titleField(window.get())->text(), kTitles[0]);

        active->setChecked(true);
        window->showPanes(PaneLayout::Tree);
        clickTreeItem(tree, treeItemWithKey(tree, 31)); // "YARDIM"
        QVERIFY(!active->isChecked());
    }

    void otherWindowsKeepActive() {
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Tax));
        // In the tax window, "Aktif" is CheckBox2 rather than CheckBox3.
        QCheckBox* active = checkBox(window.get(), "CheckBox2");
        QCOMPARE(active->text(), QStringLiteral("Aktif"));
        active->setChecked(true);
        loadByHandler(window.get(), "zelgeler1Click");
        QVERIFY(active->isChecked());
    }

    // Rows marked read-only make the viewer read-only again; the others leave it as it is.
    void companyLawReadOnlyRows() {
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::CompanyLaw));
        auto* viewer = window->findChild<reading::DocumentViewer*>(QStringLiteral("RichEdit1"));
        // The viewer is made editable first, so that the test can tell which loads set it back to
        // read-only.
        viewer->setReadOnly(false);
        loadByHandler(window.get(), "Anonimirketler1Click");
        QVERIFY(!viewer->isReadOnly());
        loadByHandler(window.get(), "rkTicaretKanunu1Click");
        QVERIFY(viewer->isReadOnly());
    }

    // The accountancy rows allow or forbid the copy into the working files; the
    // favourites leave the last decision.
    void accountancyStoreAllowance() {
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Accountancy));
        auto* store = window->findChild<collections::WorkingFilesStore*>();
        QVERIFY(store);
        auto* button = window->findChild<QToolButton*>(QStringLiteral("tfXPButton20"));
        // The store button starts enabled. After the forbidding rows it ends disabled.
        QVERIFY(button->isEnabled());
        loadByHandler(window.get(), "evikUygulamaTebli1Click");
        QVERIFY(!store->storeAllowed());
        loadByHandler(window.get(), "N3568NoluKanunTeblileri1Click");
        QVERIFY(store->storeAllowed());
        // Loading the favourites keeps the allowance of the row loaded before: allowed after the
        // 3568 row, forbidden after the discipline row.
        loadByHandler(window.get(), "Gster1Click");
        QVERIFY(store->storeAllowed());
        loadByHandler(window.get(), "DisiplinYnetmelii1Click");
        QVERIFY(!store->storeAllowed());
        loadByHandler(window.get(), "Gster1Click");
        QVERIFY(!store->storeAllowed());
        QVERIFY(!button->isEnabled());
    }

    // The favourites header goes above the viewer; the search label keeps its text.
    void accountancyFavouritesHeader() {
        std::unique_ptr<SectionWindow> window(openWindow(*library_, Section::Accountancy));
        // Triggers the favourites action directly, without going through the menu.
        window->findChild<QAction*>(QStringLiteral("Gster1"))->trigger();
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("StaticText3"))->text(),
                 QStringLiteral("POPÜLER OLARAK KAYIT EDİLENLER"));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("StaticText1"))->text(),
                 QStringLiteral("Arama İçin Kelime Girişlerinizi Yapınız!!"));
    }

private:
    std::unique_ptr<FixtureLibrary> library_;
};

QTEST_MAIN(SectionWindowBehaviourTest)
#include "test_section_window_behaviour.moc"
