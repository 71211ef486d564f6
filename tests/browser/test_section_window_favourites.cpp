// The favourites of the four reading windows (add, show, remove one, remove all) and the
// copy of the open document into the working files from the feeding windows.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_window.h"
#include "collections/stores/favourites_archive.h"
#include "content/archive/content_archive.h"
#include "content/catalogue/catalogue.h"
#include "content/catalogue/title_order.h"
#include "content/install/password_roles.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_list.h"
#include "reading/window/window_state.h"
#include "support/writable_folder.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;
using content::Section;

namespace {

// Indexed by the integer "window" column that addReadingWindowRows supplies, so data row n runs
// against kSections[n] and that column must stay within 0 to 3.
constexpr Section kSections[] = {Section::Tax, Section::CompanyLaw, Section::SocialSecurity,
                                 Section::Accountancy};
// Title of the description entry that every favourites archive in these tests starts with; Sil1
// must refuse to remove it and the remove-all action must keep it.
const QString kDescription = QStringLiteral("Açıklama");
const QString kDescriptionText = QStringLiteral("Popüler dosyalar hakkında bilgi");
// Appended directly to the selected title to form the expected question, so "Belge B" gives "Belge
// B  Dosyası…" with two spaces, which the comparison checks exactly.
const QString kAskAdd = QStringLiteral("  Dosyası Popüler dosyalara eklenecek eminmisiniz ?");
// The one message expected both when Sil1 targets the description and when a category list, not
// the favourites, is on screen.
const QString kOnlyFavourites =
    QStringLiteral("Sadece popüler dosyalardan silme işlemi yapabilirsiniz!");

// Taken from the section's favourites category descriptor, so the tests write and read the same
// archive the window itself uses.
QString favouritesFile(Section section) {
    return content::favouritesCategory(section).archiveName();
}

// Password role under which the section's favourites archive is written and read back.
content::PasswordRole role(Section section) {
    return content::contentPasswordRole(section);
}

// The first category of the window that is not the favourites, with two documents.
const content::CategoryDescriptor& someCategory(FixtureLibrary& library, Section section) {
    // Walks the catalogue in order, skipping the favourites and the start-page archive, and fills
    // the first remaining category with exactly two documents under that category's own password
    // role.
    for (const content::CategoryDescriptor& row : content::categories(section)) {
        if (row.favourites || content::isStartPageArchive(row.archiveName()))
            continue;
        library.writeArchive(
            row.archiveName(), content::archivePasswordRole(section, row.archiveName()),
            {{QStringLiteral("Belge A"), rtfText(QStringLiteral("Birinci belge"))},
             {QStringLiteral("Belge B"), rtfText(QStringLiteral("İkinci belge"))}});
        return row;
    }
    // Reached only if a section has no ordinary category; qFatal stops the whole run rather than
    // failing one row.
    qFatal("no category");
}

// Raw bytes for byte-for-byte comparisons; a file that cannot be opened yields an empty array.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Entry names and texts of an archive in the library, read with the password of the role.
QMap<QString, QByteArray> archiveEntries(FixtureLibrary& library, const QString& name,
                                         content::PasswordRole passwordRole) {
    // A new reader on the library folder for every call, so the result shows what is on disk and
    // not what the window holds.
    content::ContentArchive archive(library.folder());
    QMap<QString, QByteArray> entries;
    // A missing archive gives an empty map, so the callers' size and content comparisons fail
    // instead of crashing.
    if (!archive.openArchive(name))
        return entries;
    // An entry that fails to extract is kept as "unreadable", so it shows up in a comparison
    // instead of silently dropping its key.
    for (const QString& title : archive.listEntries())
        entries.insert(title, archive.extractEntry(title, library.settings().password(passwordRole))
                                  .value_or("unreadable"));
    return entries;
}

// QVERIFY2 returns from this helper only: a missing or disabled action records a failure, but the
// caller's following lines still run.
void run(SectionWindow* window, const char* name) {
    auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(action && action->isEnabled(), name);
    action->trigger();
}

// The Tax window's remove-all action has a different object name from the other three windows.
const char* removeAllName(Section section) {
    return section == Section::Tax ? "amamnSil1" : "mPoplerKaytlarSil1";
}

// Selects by title, not position, because the favourites list is reordered by the category's order
// and positions vary between sections.
void selectRow(SectionWindow* window, const QString& title) {
    const int row = int(documentList(window)->titles().indexOf(title));
    QVERIFY(row >= 0);
    documentList(window)->setCurrentRow(row);
}

} // namespace

// Drives a SectionWindow through its actions and buttons, with dialog answers scripted and
// messages recorded by the fixture library.
class SectionWindowFavouritesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and data row, so archives, scripted answers and recorded
    // messages never carry over.
    void init() { library_ = std::make_unique<FixtureLibrary>(); }

    void addShowAndRemove_data() { addReadingWindowRows("window"); }
    void addShowAndRemove() {
        QFETCH(int, window);
        const Section section = kSections[window];
        // The favourites start with two entries, so the expected counts are 2 after the No, 3
        // after the Yes and 2 again after one removal.
        library_->writeArchive(favouritesFile(section), role(section),
                               {{kDescription, rtfText(kDescriptionText)},
                                {QStringLiteral("ESKİ - Kayıt"), rtfText(QStringLiteral("eski"))}});
        const content::CategoryDescriptor& row = someCategory(*library_, section);
        std::unique_ptr<SectionWindow> shown(openWindow(*library_, section));
        SectionWindow* w = shown.get();
        w->loadCategory(row);
        selectRow(w, QStringLiteral("Belge B"));
        w->openCurrentItem();
        // The bytes the viewer holds for "Belge B"; the stored favourite must equal them exactly.
        const QByteArray document = w->viewer().documentRtf();

        // No stores nothing; Yes stores the viewer's document under header " - " title.
        library_->dialogs.answer = dialogs::UserDialogs::Answer::No;
        // The dosyayasakla button asks the same question as Ekle1; with No, the archive keeps its
        // two entries.
        w->findChild<QToolButton*>(QStringLiteral("dosyayasakla"))->click();
        QCOMPARE(archiveEntries(*library_, favouritesFile(section), role(section)).size(), 2);
        library_->dialogs.answer = dialogs::UserDialogs::Answer::Yes;
        run(w, "Ekle1");
        // Two copies of the question: one from the refused button click, one from Ekle1.
        QCOMPARE(library_->dialogs.messages, (QStringList{QStringLiteral("Belge B") + kAskAdd,
                                                          QStringLiteral("Belge B") + kAskAdd}));
        // Favourite names are built as the category header, " - ", then the document title.
        const QString added = row.headerText() + QStringLiteral(" - Belge B");
        QCOMPARE(archiveEntries(*library_, favouritesFile(section), role(section)).value(added),
                 document);
        // The screen is as it was.
        QCOMPARE(viewerText(w), QStringLiteral("İkinci belge"));
        // Adding must not switch the list to the favourites.
        QCOMPARE(archiveNameField(w)->text(), row.archiveName());
        QCOMPARE(listHeader(w)->text(), row.headerText());
        QCOMPARE(documentList(w)->currentTitle(), QStringLiteral("Belge B"));

        // Shown in the window's order, the first one opened.
        run(w, "Gster1");
        // The expected order comes from the same ordering function and the favourites category's
        // order, so the check follows the catalogue instead of a hard-coded list.
        const QStringList order =
            content::orderCategoryTitles({added, QStringLiteral("ESKİ - Kayıt"), kDescription},
                                         content::favouritesCategory(section).order)
                .titles;
        QCOMPARE(documentList(w)->titles(), order);
        // Showing the favourites puts the first title of that order into the title field.
        QCOMPARE(titleField(w)->text(), order.first());
        QCOMPARE(archiveNameField(w)->text(), favouritesFile(section));

        // The description cannot be removed; another favourite can, named in the question.
        library_->dialogs.messages.clear();
        selectRow(w, kDescription);
        run(w, "Sil1");
        QCOMPARE(library_->dialogs.messages, QStringList{kOnlyFavourites});
        // The added entry is opened and then a different row is selected without opening it, so
        // the removal must act on the selected row, not the one on screen.
        selectRow(w, added);
        w->openCurrentItem();
        selectRow(w, QStringLiteral("ESKİ - Kayıt"));
        library_->dialogs.messages.clear();
        run(w, "Sil1");
        // The question names the selected entry, not the opened one.
        QCOMPARE(library_->dialogs.messages,
                 QStringList{QStringLiteral("ESKİ - Kayıt  Dosyası silinecek eminmisiniz ?")});
        // Left are the description and the added favourite.
        QCOMPARE(archiveEntries(*library_, favouritesFile(section), role(section)).keys().size(),
                 2);
        QVERIFY(!archiveEntries(*library_, favouritesFile(section), role(section))
                     .contains(QStringLiteral("ESKİ - Kayıt")));
        QCOMPARE(documentList(w)->count(), 2);
        // After removal the list has two rows, the first is current and the viewer is empty, while
        // the title field shows the added favourite.
        QCOMPARE(documentList(w)->currentRow(), 0);
        QCOMPARE(viewerText(w), QString());
        QCOMPARE(titleField(w)->text(), added);
    }

    void removeOutsideTheFavouritesIsRefused_data() { addReadingWindowRows("window"); }
    void removeOutsideTheFavouritesIsRefused() {
        QFETCH(int, window);
        const Section section = kSections[window];
        // Only the description is present, so a wrongful removal would be visible as a missing
        // entry.
        library_->writeArchive(favouritesFile(section), role(section),
                               {{kDescription, rtfText(kDescriptionText)}});
        const content::CategoryDescriptor& row = someCategory(*library_, section);
        std::unique_ptr<SectionWindow> w(openWindow(*library_, section));
        w->loadCategory(row);
        library_->dialogs.answer = dialogs::UserDialogs::Answer::Yes;
        run(w.get(), "Sil1");
        QCOMPARE(library_->dialogs.messages, QStringList{kOnlyFavourites});
        QCOMPARE(documentList(w.get())->count(), 2);
        // Loading a category opens its first document, and the refused removal leaves it on
        // screen.
        QCOMPARE(viewerText(w.get()), QStringLiteral("Birinci belge"));
    }

    // From a category list: the archive keeps the description alone, which is shown.
    void removeAllKeepsTheDescription_data() { addReadingWindowRows("window"); }
    void removeAllKeepsTheDescription() {
        QFETCH(int, window);
        const Section section = kSections[window];
        const QByteArray description = rtfText(kDescriptionText);
        // The description sits between two ordinary entries, so removal must skip it by name and
        // not by position.
        library_->writeArchive(favouritesFile(section), role(section),
                               {{QStringLiteral("A - bir"), rtfText(QStringLiteral("bir"))},
                                {kDescription, description},
                                {QStringLiteral("Z - iki"), rtfText(QStringLiteral("iki"))}});
        const content::CategoryDescriptor& row = someCategory(*library_, section);
        std::unique_ptr<SectionWindow> w(openWindow(*library_, section));
        w->loadCategory(row);
        // Status panel 1 is read before the action and compared afterwards, so removing everything
        // must leave it untouched.
        const QString status = statusPanelText(w.get(), 1);
        library_->dialogs.answer = dialogs::UserDialogs::Answer::Yes;
        run(w.get(), removeAllName(section));

        QCOMPARE(library_->dialogs.messages,
                 QStringList{QStringLiteral("Popüler dosyası tamamen silinecek eminmisiniz ?")});
        QCOMPARE(archiveEntries(*library_, favouritesFile(section), role(section)),
                 (QMap<QString, QByteArray>{{kDescription, description}}));
        QCOMPARE(documentList(w.get())->titles(), QStringList{kDescription});
        QCOMPARE(titleField(w.get())->text(), kDescription);
        QCOMPARE(archiveNameField(w.get())->text(), favouritesFile(section));
        // Although the action started from a category list, the window ends up showing the
        // favourites with their own header.
        QCOMPARE(listHeader(w.get())->text(), QStringLiteral("POPÜLER İŞLEMLER"));
        QCOMPARE(viewerText(w.get()), kDescriptionText);
        QCOMPARE(statusPanelText(w.get(), 1), status);
    }

    // A failed change says why, keeps every byte of the archive and changes nothing on
    // screen.
    void failuresChangeNothing_data() {
        QTest::addColumn<QString>("failure");
        // Each row name is also its value, and the test branches on its substrings: "no
        // description", "outside", "read-only", and whether it starts with "add" or "remove all".
        for (const char* failure : {"add, read-only folder", "add, name outside code page 1254",
                                    "remove, read-only folder", "remove all, read-only folder",
                                    "remove all, no description"})
            QTest::newRow(failure) << QString::fromLatin1(failure);
    }
    void failuresChangeNothing() {
        QFETCH(QString, failure);
        const Section section = Section::CompanyLaw;
        const QString file = favouritesFile(section);
        Entries entries{{QStringLiteral("A - bir"), rtfText(QStringLiteral("bir"))}};
        // Without the description the remove-all action has nothing to keep and must fail.
        if (!failure.contains(QLatin1String("no description")))
            entries.emplace_back(kDescription, rtfText(kDescriptionText));
        library_->writeArchive(file, role(section), entries);
        std::unique_ptr<SectionWindow> w(openWindow(*library_, section));
        // Opens "A - bir" from the favourites first, so the screen has a known state that the
        // failure must leave alone.
        run(w.get(), "Gster1");
        selectRow(w.get(), QStringLiteral("A - bir"));
        w->openCurrentItem();
        if (failure.contains(QLatin1String("outside")))
            w->state().setHeader(QStringLiteral("Ключ"));
        const QByteArray before = fileBytes(library_->folder() + QLatin1Char('/') + file);
        const QStringList titles = documentList(w.get())->titles();
        const bool readOnly = failure.contains(QLatin1String("read-only"));
        // Only the read-only rows lock the folder, and it is unlocked right after the action so
        // the byte check and later rows can read and write it again.
        if (readOnly)
            QVERIFY(setFolderWritable(library_->folder(), false));
        library_->dialogs.answer = dialogs::UserDialogs::Answer::Yes;
        library_->dialogs.messages.clear();
        run(w.get(), failure.startsWith(QLatin1String("add"))          ? "Ekle1"
                     : failure.startsWith(QLatin1String("remove all")) ? removeAllName(section)
                                                                       : "Sil1");
        if (readOnly)
            QVERIFY(setFolderWritable(library_->folder(), true));

        // Two messages: the question, answered Yes, then the failure, which must name the archive
        // file.
        QCOMPARE(library_->dialogs.messages.size(), 2);
        QVERIFY2(library_->dialogs.messages.last().contains(file),
                 qPrintable(library_->dialogs.messages.last()));
        // The archive must be byte-identical, and the list, viewer and title field unchanged.
        QCOMPARE(fileBytes(library_->folder() + QLatin1Char('/') + file), before);
        QCOMPARE(documentList(w.get())->titles(), titles);
        QCOMPARE(viewerText(w.get()), QStringLiteral("bir"));
        QCOMPARE(titleField(w.get())->text(), QStringLiteral("A - bir"));
    }

    // The feeding windows copy the document on screen into "aa.dan" under the name field's
    // text and say so; an existing name is replaced only after a Yes.
    void feedingWindowsStoreIntoTheWorkingFiles_data() {
        QTest::addColumn<Section>("section");
        // An empty caption means the window title must stay as it was.
        QTest::addColumn<QString>("captionAfter");
        QTest::newRow("TForm3") << Section::CompanyLaw << "PELVANO - ŞİRKETLER HUKUKU";
        QTest::newRow("TForm4") << Section::SocialSecurity << "";
        QTest::newRow("TForm9") << Section::Accountancy << "PELVANO - MALİ MÜŞAVİR";
    }
    void feedingWindowsStoreIntoTheWorkingFiles() {
        QFETCH(Section, section);
        QFETCH(QString, captionAfter);
        // The working files archive "aa.dan" is read back with the SectionArchive role.
        const content::PasswordRole working = content::PasswordRole::SectionArchive;
        std::unique_ptr<SectionWindow> w(openWindow(*library_, section));
        const QString caption = w->windowTitle();
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* store = w->findChild<QToolButton*>(QStringLiteral("tfXPButton20"));
        QVERIFY(name && store && store->isEnabled() && name->isEnabled());
        QCOMPARE(store->toolTip(), QStringLiteral("Dosyayı Sakla"));
        // The viewer's document right after opening; it is what the first store must write.
        const QByteArray startPage = w->viewer().documentRtf();

        name->setText(QStringLiteral("Dilekçe örneği"));
        store->click();
        QCOMPARE(library_->dialogs.messages,
                 QStringList{QStringLiteral("\"Dilekçe örneği\" Çalışma Dosyalarına saklandı.")});
        // The archive holds exactly one entry, named after the field's text.
        QCOMPARE(archiveEntries(*library_, QStringLiteral("aa.dan"), working),
                 (QMap<QString, QByteArray>{{QStringLiteral("Dilekçe örneği"), startPage}}));
        QCOMPARE(w->windowTitle(), captionAfter.isEmpty() ? caption : captionAfter);
        // After a successful store the name field is reset to this prompt text.
        QCOMPARE(name->text(), QStringLiteral("Saklanacak dosya adını buraya giriniz"));

        // An existing name: No keeps the stored file and the field.
        w->viewer().setPlainText(QStringLiteral("değiştirilmiş"));
        name->setText(QStringLiteral("Dilekçe örneği"));
        library_->dialogs.answer = dialogs::UserDialogs::Answer::No;
        library_->dialogs.messages.clear();
        store->click();
        QCOMPARE(library_->dialogs.messages,
                 QStringList{QStringLiteral("Dosya mevcut Üzerine kayıt edilsinmi?")});
        // After No, the entry still holds the start page and the name field keeps its text.
        QCOMPARE(archiveEntries(*library_, QStringLiteral("aa.dan"), working)
                     .value(QStringLiteral("Dilekçe örneği")),
                 startPage);
        QCOMPARE(name->text(), QStringLiteral("Dilekçe örneği"));
        library_->dialogs.answer = dialogs::UserDialogs::Answer::Yes;
        // After Yes, the entry is replaced with the changed document.
        store->click();
        QCOMPARE(archiveEntries(*library_, QStringLiteral("aa.dan"), working)
                     .value(QStringLiteral("Dilekçe örneği")),
                 w->viewer().documentRtf());

        // Refused names and failed writes: a message, the field and caption as they were.
        w->setWindowTitle(caption);
        const QByteArray before = fileBytes(library_->folder() + QStringLiteral("/aa.dan"));
        // A name containing a slash and an empty name are both refused with a message that quotes
        // the name, so the empty case reads "Cannot create file """.
        for (const QString& refused : {QStringLiteral("2024/1"), QString()}) {
            library_->dialogs.messages.clear();
            name->setText(refused);
            store->click();
            QCOMPARE(library_->dialogs.messages.size(), 1);
            QVERIFY(library_->dialogs.messages[0].startsWith(
                QStringLiteral("Cannot create file \"%1\". ").arg(refused)));
        }
        name->setText(QStringLiteral("Yeni dosya"));
        // A read-only folder gives the same kind of message for an allowed name.
        QVERIFY(setFolderWritable(library_->folder(), false));
        library_->dialogs.messages.clear();
        store->click();
        QVERIFY(setFolderWritable(library_->folder(), true));
        QCOMPARE(library_->dialogs.messages.size(), 1);
        QVERIFY(library_->dialogs.messages[0].startsWith(
            QStringLiteral("Cannot create file \"Yeni dosya\". ")));
        QCOMPARE(name->text(), QStringLiteral("Yeni dosya"));
        QCOMPARE(w->windowTitle(), caption);
        // No failure may change a byte of the working files archive.
        QCOMPARE(fileBytes(library_->folder() + QStringLiteral("/aa.dan")), before);
    }

    void companyLawNameFieldExplainsItselfOnFocus() {
        std::unique_ptr<SectionWindow> w(openWindow(*library_, Section::CompanyLaw));
        w->show();
        // The window is shown and active, so setFocus takes effect and the field's focus handling
        // runs.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QCOMPARE(name->toolTip(), QStringLiteral("Saklanacak dosya adını buraya giriniz"));
        name->setFocus();
        // On focus, the short tooltip is replaced by a four-line explanation.
        QCOMPARE(name->toolTip().split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("Saklamak istediğiniz örnek form yada "),
                              QStringLiteral("dosyaya vereceğiniz ismi buraya giriniz!"),
                              QStringLiteral("Sakladığınız dosyaya Çalışma Modülünden ulaşarak"),
                              QStringLiteral("değişikliklerinizi yapabilirsiniz.")}));
    }

private:
    // Recreated by init for every test and data row.
    std::unique_ptr<FixtureLibrary> library_;
};

// Creates the application object and runs every slot above; the .moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SectionWindowFavouritesTest)
#include "test_section_window_favourites.moc"
