// The search button's drop-down of the reading windows: the category commands in their
// sub-menus, each loading its own category and searching it, and the edit entries after them.
#include "window_fixture.h"
#include "window_probe.h"

#include "browser/section_window.h"
#include "content/catalogue/catalogue.h"
#include "content/codepage/codepage.h"
#include "content/install/password_roles.h"
#include "reading/viewer/document_viewer.h"
#include "reading/window/document_list.h"
#include "reading/window/window_state.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

using namespace pelvano;
using namespace pelvano::browser;
using namespace pelvano::browser::testing;
using namespace pelvano::testing;
using content::Section;

namespace {

// One entry of the drop-down after its first command: captions from the drop-down down,
// joined by " / "; "-" for a separator. archive is null for the edit entries.
struct Entry {
    // Tests the drop-down of each reading window's search button, the menu named PopupMenu2.
    // flatten walks it depth-first into " / "-joined caption paths, with "-" for separators.
    // dropDown and dropDownAction use those paths to compare the whole menu against the tables
    // kTax, kCompanyLaw, kSocialSecurity and kAccountancy, or to find one command. kWindows ties
    // each section to its table, the caption of its first command and the name of its word box,
    // and the tests index it with the "window" column. The checks cover captions, order, tooltips,
    // the archive each command shows, a command loading and searching its category, the category
    // tree following the search, and the edit entries. Each test gets a new FixtureLibrary from
    // init.
    const char* path;
    // Name the archive-name field must show after the command is triggered. Entries with a null
    // archive are checked for caption only.
    const char* archive;
    // Tooltip the action must carry; null means the tooltip is not checked. Only kCompanyLaw sets
    // hints.
    const char* hint;
};

// Order is the menu order after the first two commands. The table ends with a separator and one
// paste entry. The "&" is kept because it is part of the action text.
const Entry kTax[] = {
    {"Vergi Usul Kanununun / Kanun Maddelerinde Ara", "vukmd.dan", nullptr},
    {"Vergi Usul Kanununun / B.K. Karalarında Ara", "vukbk.dan", nullptr},
    {"Vergi Usul Kanununun / Tebliğlerinde Ara", "vuktb.dan", nullptr},
    {"Vergi Usul Kanununun / Sirkülerde Ara", "vuksirk.dan", nullptr},
    {"Vergi Usul Kanununun / Özelgelerinde Ara", "vukoz.dan", nullptr},
    {"Vergi Usul Kanununun / İç Genelgelerinde Ara", "vukicgn.dan", nullptr},
    {"Vergi Usul Kanununun / Yönetmeliklerde Ara", "vukyn.dan", nullptr},
    {"Vergi Usul Kanununun / Genel Yazılarda Ara", "vukgn.dan", nullptr},
    {"Vergi Usul Kanununun / Danıştay Kararlarında Ara", "dkarvuk.dan", nullptr},
    {"Katma Değer Vergisinin / Kanun Maddelerinde Ara", "kdvmd.dan", nullptr},
    {"Katma Değer Vergisinin / B.K. Kararlarında Ara", "kdvbk.dan", nullptr},
    {"Katma Değer Vergisinin / Tebliğlerde Ara", "kdvtb.dan", nullptr},
    {"Katma Değer Vergisinin / Sirkülerde Ara", "kdvsirk.dan", nullptr},
    {"Katma Değer Vergisinin / Özelgelerde Ara", "kdvoz.dan", nullptr},
    {"Katma Değer Vergisinin / İç Genelgede Ara", "kdvicgn.dan", nullptr},
    {"Katma Değer Vergisinin / Danıştay Kararlarında Ara", "dkarkdv.dan", nullptr},
    {"Ödeme Kaydedici Cihazların / Kanun Maddelerinde Ara", "okcmd.dan", nullptr},
    {"Ödeme Kaydedici Cihazların / Tebliğlerinde Ara", "okctb.dan", nullptr},
    {"Ödeme Kaydedici Cihazların / Sirkülerde Ara", "okcsirk.dan", nullptr},
    {"Ödeme Kaydedici Cihazların / Danıştay Kararlarında Ara", "dkarokc.dan", nullptr},
    {"Gelir Vergisi Kanunun / Kanun Maddelerinde Ara", "gvmd.dan", nullptr},
    {"Gelir Vergisi Kanunun / B.K. Kararlarında Ara", "gvbk.dan", nullptr},
    {"Gelir Vergisi Kanunun / Tebliğlerinde Ara", "gvtb.dan", nullptr},
    {"Gelir Vergisi Kanunun / Sirkülerde Ara", "gvsirk.dan", nullptr},
    {"Gelir Vergisi Kanunun / Özelgelerinde Ara", "gvoz.dan", nullptr},
    {"Gelir Vergisi Kanunun / İç Genelgelerinde Ara", "gvicgn.dan", nullptr},
    {"Gelir Vergisi Kanunun / Danıştay Kararlarında Ara", "dkargv.dan", nullptr},
    {"Kurumlar Vergisinin (5422) / Kanun Maddelerinde Ara", "kvmd.dan", nullptr},
    {"Kurumlar Vergisinin (5422) / B.K. Kararlarında Ara", "kvbk.dan", nullptr},
    {"Kurumlar Vergisinin (5422) / Tebliğlerde Ara", "kvtb.dan", nullptr},
    {"Kurumlar Vergisinin (5422) / Sirkülerde Ara", "kvsirk.dan", nullptr},
    {"Kurumlar Vergisinin (5422) / Özelgelerde Ara", "kvoz.dan", nullptr},
    {"Kurumlar Vergisinin (5422) / İç Genelgelerde Ara", "kvicgn.dan", nullptr},
    {"Kurumlar Vergisinin (5422) / Danıştay Kararlarında Ara", "dkarkv.dan", nullptr},
    {"Kurumlar Vergisinin (5520) / Kanun Maddelerinde Ara", "kvmdy.dan", nullptr},
    {"Kurumlar Vergisinin (5520) / B.K. Kararlarında Ara", "kvbky.dan", nullptr},
    {"Kurumlar Vergisinin (5520) / Tebliğlerde Ara", "kvtby.dan", nullptr},
    {"Kurumlar Vergisinin (5520) / Sirkülerde Ara", "kvsirky.dan", nullptr},
    {"Kurumlar Vergisinin (5520) / Özelgelerde Ara", "kvozy.dan", nullptr},
    {"Kurumlar Vergisinin (5520) / İç Genelgelerde Ara", "kvicgny.dan", nullptr},
    {"Kurumlar Vergisinin (5520) / Danıştay Kararlarında Ara", "dkarkvy.dan", nullptr},
    {"Damga Vergisi Kanunun / Kanun Maddelerinde Ara", "dvmd.dan", nullptr},
    {"Damga Vergisi Kanunun / B.K. Kararlarında Ara", "dvbk.dan", nullptr},
    {"Damga Vergisi Kanunun / Tebliğlerinde Ara", "dvtb.dan", nullptr},
    {"Damga Vergisi Kanunun / Sirkülerde Ara", "dvsirk.dan", nullptr},
    {"Damga Vergisi Kanunun / Özelgelerinde Ara", "dvoz.dan", nullptr},
    {"Damga Vergisi Kanunun / İç Genelgelerinde Ara", "dvicgn.dan", nullptr},
    {"Damga Vergisi Kanunun / Danıştay Kararlarında Ara", "dkardv.dan", nullptr},
    {"A.A.T.U.H. Kanunun / Kanun Maddelerinde Ara", "aatuhmd.dan", nullptr},
    {"A.A.T.U.H. Kanunun / B.K. Kararlarında Ara", "aatuhbk.dan", nullptr},
    {"A.A.T.U.H. Kanunun / Tebliğlerinde Ara", "aatuhtb.dan", nullptr},
    {"A.A.T.U.H. Kanunun / Sirkülerde Ara", "aatuhksirk.dan", nullptr},
    {"A.A.T.U.H. Kanunun / Özelgelerinde Ara", "aatuhoz.dan", nullptr},
    {"A.A.T.U.H. Kanunun / İç Genelgelerinde Ara", "aatuhic.dan", nullptr},
    {"Emlak Vergisi Kanunun / Kanun Maddelerinde Ara", "evmd.dan", nullptr},
    {"Emlak Vergisi Kanunun / B.K. Kararlarında Ara", "evbk.dan", nullptr},
    {"Emlak Vergisi Kanunun / Tebliğlerinde Ara", "evtb.dan", nullptr},
    {"Emlak Vergisi Kanunun / Sirkülerde Ara", "evsirk.dan", nullptr},
    {"Emlak Vergisi Kanunun / Özelgelerinde Ara", "evoz.dan", nullptr},
    {"Emlak Vergisi Kanunun / İç Genelgelerinde Ara", "evic.dan", nullptr},
    {"Emlak Vergisi Kanunun / Danıştay Kararlarında Ara", "dkarev.dan", nullptr},
    {"M.T.V. Kanunun / Kanun Maddelerinde Ara", "mtvmd.dan", nullptr},
    {"M.T.V. Kanunun / B.K. Kararlarında Ara", "mtvbk.dan", nullptr},
    {"M.T.V. Kanunun / Tebliğlerinde Ara", "mtvtb.dan", nullptr},
    {"M.T.V. Kanunun / Sirkülerde Ara", "mtvsirk.dan", nullptr},
    {"M.T.V. Kanunun / Özelgelerinde Ara", "mtvoz.dan", nullptr},
    {"M.T.V. Kanunun / İç Genelgelerinde Ara", "mtvic.dan", nullptr},
    {"M.T.V. Kanunun / Danıştay Kararlarında Ara", "dkarmtv.dan", nullptr},
    {"Ö.T.V. Kanunun / Kanun Maddelerinde Ara", "otvmd.dan", nullptr},
    {"Ö.T.V. Kanunun / B.K. Kararlarında Ara", "otvbkk.dan", nullptr},
    {"Ö.T.V. Kanunun / Tebliğlerinde Ara", "otvtb.dan", nullptr},
    {"Ö.T.V. Kanunun / Sirkülerde Ara", "otvsirk.dan", nullptr},
    {"Harçlar Kanunun / Kanun Maddelerinde Ara", "hkmd.dan", nullptr},
    {"Harçlar Kanunun / B.K. Kararlarında Ara", "hkbk.dan", nullptr},
    {"Harçlar Kanunun / Tebliğlerinde Ara", "hktb.dan", nullptr},
    {"Harçlar Kanunun / Sirkülerde Ara", "hksirk.dan", nullptr},
    {"Harçlar Kanunun / Özelgelerinde Ara", "hkozg.dan", nullptr},
    {"Harçlar Kanunun / İç Genelgelerinde Ara", "hkicgn.dan", nullptr},
    {"Harçlar Kanunun / Genel Yazılarında Ara", "hkgny.dan", nullptr},
    {"Danıştay Kanununda Ara", "dkmd.dan", nullptr},
    {"Değişiklik Yapan Kanunlarda Ara", "degisik.dan", nullptr},
    {"Diğer Kanunlarda Ara", "digkan.dan", nullptr},
    {"Diğer Kanunlar Tebliğlerinde  Ara", "digkanteb.dan", nullptr},
    {"-", nullptr, nullptr},
    {"&Yapıştır", nullptr, nullptr},
};

// All twelve entries carry a hint, and no edit entries follow them.
const Entry kCompanyLaw[] = {
    {"Anonim Şirket İşlemlerinde Ara", "as.dan",
     "İşaretlenen Kelimeyi Anonim Şirketler Bilgilerinde Arar"},
    {"Limited Şirket İşlemlerinde Ara", "ltd.dan",
     "Seçilen Kelimeyi Limited şirket İşlemlerinde Arar"},
    {"Türk Ticaret Kanununda Ara", "ttk.dan", "Seçilen Kelimeyi Türk Ticaret Kanununda Arar"},
    {"TTK Danıştay Kararlarında Ara", "dkarttk.dan", "Kelimeyi TTK Danıştay Kararlarında Arar"},
    {"Kooperatif İşlemlerinde Ara", "koop.dan", "Kelimeyi Kooperatif İşlemlerinde Arar"},
    {"Kooperatifler Kanununda Ara", "koopmd.dan", "Kelimeyi Kooperatifler Kanununda Arar"},
    {"Kollektif Şirket İşlemlerinde Ara", "koll.dan",
     "Kelimeyi Kollektif Şirket İşlemlerinde Arar"},
    {"Komandit Şirket işlemlerinde Ara", "kom.dan", "Kelimeyi Komandit Şirket işlemlerinde Arar"},
    {"Adi Ortaklık İşlemlerinde Ara", "adi.dan", "Kelimeyi Adi Ortaklık İşlemlerinde Arar"},
    {"Şahıs İşletmelerinde Ara", "sah.dan", "Kelimeyi Şahıs İşletmelerinde Arar"},
    {"Dernek işlemlerinde Ara", "der.dan", "Kelimeyi Dernek İşlemlerinde Arar"},
    {"Serbest Bölge İşlemlerinde Ara", "serbol.dan",
     "Seçilen Kelimeyi Serbest Bölge İşlemlerinde Arar"},
};

// After the categories come Copy, Paste, a separator and Select All.
// editEntriesActOnTheFocusedControl uses Select All and Copy.
const Entry kSocialSecurity[] = {
    {"SS ve Genel Sağlık Sigortası / Kanun Maddeleri (5510) Ara", "sgkmd.dan", nullptr},
    {"SS ve Genel Sağlık Sigortası / Sosyal Güvelik Kurumu (5502) Ara", "sgkurkmd.dan", nullptr},
    {"SS ve Genel Sağlık Sigortası / Tebliğlerde Ara", "sgkteblig.dan", nullptr},
    {"SS ve Genel Sağlık Sigortası / Genelgelerde Ara", "sgkgenelge.dan", nullptr},
    {"Sosyal Sigortalar Kurumunun / Kanun Maddelerinde Ara", "sskmd.dan", nullptr},
    {"Sosyal Sigortalar Kurumunun / Genelgelerinde Ara", "sskgen.dan", nullptr},
    {"Sosyal Sigortalar Kurumunun / Genel Bilgilerinde Ara", "sskgn.dan", nullptr},
    {"Sosyal Sigortalar Kurumunun / Evraklarda Ara", "sskevrak.dan", nullptr},
    {"Sosyal Sigortalar Kurumunun / Sosyal Güvenlik Anlaşmalarında Ara", "sskan.dan", nullptr},
    {"Sosyal Sigortalar Kurumunun / Danıştay Kararlarında Ara", "dkarssk.dan", nullptr},
    {"Bağ-Kur İşlemlerinin / Kanun Maddelerinde Ara", "bagkurmd.dan", nullptr},
    {"Bağ-Kur İşlemlerinin / Genel Bilgilerinde Ara", "baggn.dan", nullptr},
    {"İş Kanunun / 1475 Sayılı İş Kanunu Maddelerinde Ara", "ismd.dan", nullptr},
    {"İş Kanunun / 4857 Sayılı Kanun Maddelerinde Ara", "isymd.dan", nullptr},
    {"İş Kanunun / Danıştay Kararlarında Ara", "dkaris.dan", nullptr},
    {"İşsizlik Kanununda Ara", "issmd.dan", nullptr},
    {"İnsan Kaynaklarında Ara", "ikevr.dan", nullptr},
    {"-", nullptr, nullptr},
    {"&Kopyala", nullptr, nullptr},
    {"&Yapıştır", nullptr, nullptr},
    {"-", nullptr, nullptr},
    {"Tümünü Seç", nullptr, nullptr},
};

// Some paths have three parts: "Mecburi Meslek Kararlarının" is a sub-menu inside a sub-menu. No
// edit entries follow.
const Entry kAccountancy[] = {
    {"Mali Müşavir Mevzuatının / 3568 Sayılı Kanun Maddelerinde Ara", "smmmmd.dan", nullptr},
    {"Mali Müşavir Mevzuatının / 3568 Sayılı kanun Tebliğlerinde Ara", "smtb.dan", nullptr},
    {"Mali Müşavir Mevzuatının / Mecburi Meslek Kararlarının / Ortaklık Bürosu Kararında Ara",
     "smmk2.dan", nullptr},
    {"Mali Müşavir Mevzuatının / Mecburi Meslek Kararlarının / İmzalanacak Vergi Beyannamelerinde "
     "Ara",
     "smmk4.dan", nullptr},
    {"Mali Müşavir Mevzuatının / Mecburi Meslek Kararlarının / Meslek Ahlak Kurallarında Ara",
     "smmk5.dan", nullptr},
    {"Mali Müşavir Mevzuatının / Mecburi Meslek Kararlarının / 1 ve 3 Numaralı Meslek Kararlarında "
     "Ara",
     "smmk.dan", nullptr},
    {"Mali Müşavir Mevzuatının / Disiplin Yönetmeliğinde Ara", "smdy.dan", nullptr},
    {"Mali Müşavir Mevzuatının / Beyannamelerin İmza Tebliğnde Ara", "beytb.dan", nullptr},
    {"Mali Müşavir Mevzuatının / Danıştay Kararlarında Ara", "dkarsm.dan", nullptr},
    {"Muhasebe Sisteminin / Kavram ve politikalarında Ara", "mstkp.dan", nullptr},
    {"Muhasebe Sisteminin / Mali Tablolarında Ara", "msmtb.dan", nullptr},
    {"Muhasebe Sisteminin / Tekdüzen Hesap Planında Ara", "mshp.dan", nullptr},
    {"Muhasebe Sisteminin / Tebliğlerinde Ara", "mstb.dan", nullptr},
    {"Güncel Bilgilerde Ara", "guncel.dan", nullptr},
    {"Teşvik Uygulama Tebliğinde Ara", "testb.dan", nullptr},
    {"Kapasite Raporunda Ara", "kap.dan", nullptr},
};

struct Window {
    Section section;
    // Caption of the menu's first entry, the search of the category on screen; Tax words it
    // differently from the others.
    const char* firstCommand;
    // A view over one of the static tables above, so it never dangles.
    std::span<const Entry> entries;
    // Object name of the editable combo box that holds the search words.
    const char* wordBox;
};

// Indices 0 to 3 are the ints in the "window" column, including the four rows
// commandLoadsAndSearchesItsCategory_data writes by hand.
const Window kWindows[] = {
    {Section::Tax, "Kelimeyi Bu Bölümde Ara", kTax, "Edit1"},
    {Section::CompanyLaw, "Bu Bölümde Ara", kCompanyLaw, "Edit4"},
    {Section::SocialSecurity, "Bu Bölümde Ara", kSocialSecurity, "Edit4"},
    {Section::Accountancy, "Bu Bölümde Ara", kAccountancy, "Edit4"},
};

// The action belongs to the menu and is valid only while its window lives.
struct MenuEntry {
    QString path;
    QAction* action;
};

// Depth first, so a sub-menu's commands stand where the sub-menu stands.
void flatten(QMenu* menu, const QString& prefix, std::vector<MenuEntry>& out) {
    // A sub-menu adds no entry of its own. Its actions are added in its place with the caption and
    // " / " as a prefix, so "İş Kanunun" holding "Danıştay Kararlarında Ara" gives "İş Kanunun /
    // Danıştay Kararlarında Ara". Recursion handles deeper nesting.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            out.push_back({QStringLiteral("-"), action});
        else if (action->menu())
            flatten(action->menu(), prefix + action->text() + QStringLiteral(" / "), out);
        else
            out.push_back({prefix + action->text(), action});
    }
}

// Builds a new list on every call, so it always reflects the menu as it is at that moment.
std::vector<MenuEntry> dropDown(SectionWindow* window) {
    std::vector<MenuEntry> entries;
    flatten(window->findChild<QMenu*>(QStringLiteral("PopupMenu2")), QString(), entries);
    return entries;
}

// Linear scan by full path; the first match wins. Returns nullptr when no path matches, which
// callers check with QVERIFY or rely on.
QAction* dropDownAction(SectionWindow* window, const QString& path) {
    for (const MenuEntry& entry : dropDown(window)) {
        if (entry.path == path)
            return entry.action;
    }
    return nullptr;
}

} // namespace

class SectionWindowTargetedTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so archives written by one test never reach another.
    void init() { library_ = std::make_unique<FixtureLibrary>(); }

    // Captions, order, sub-menus and hints; every command shows its own archive in the
    // archive-name field once chosen (the archives are absent, so nothing is found).
    void dropDownListsTheCategories_data() { addReadingWindowRows("window"); }
    void dropDownListsTheCategories() {
        QFETCH(int, window);
        const Window& w = kWindows[window];
        std::unique_ptr<SectionWindow> section(openWindow(*library_, w.section));
        const std::vector<MenuEntry> actual = dropDown(section.get());

        // The whole-library search follows the search of the category on screen.
        QStringList expected{QString::fromUtf8(w.firstCommand),
                             QStringLiteral("Tüm Kütüphanede Ara")};
        for (const Entry& entry : w.entries)
            expected << QString::fromUtf8(entry.path);
        QStringList shown;
        for (const MenuEntry& entry : actual)
            shown << entry.path;
        QCOMPARE(shown, expected);

        for (std::size_t i = 0; i < w.entries.size(); ++i) {
            const Entry& entry = w.entries[i];
            // i + 2 skips those two leading entries, so actual lines up with the table only if the
            // captions compared above matched.
            QAction* action = actual[i + 2].action;
            if (entry.hint) {
                QCOMPARE(action->toolTip(), QString::fromUtf8(entry.hint));
                // QMenu shows action tooltips only when its toolTipsVisible is set, so the owning
                // menu must have it on.
                QVERIFY(qobject_cast<QMenu*>(action->parent())->toolTipsVisible());
            }
            if (!entry.archive)
                continue;
            QVERIFY2(action->isEnabled(), entry.path);
            // Triggered with no archive written. The field must still show the command's own
            // archive, and scanning is already false with no wait.
            action->trigger();
            QCOMPARE(archiveNameField(section.get())->text(), QString::fromUtf8(entry.archive));
            QVERIFY(!section->state().scanning());
        }
    }

    // One command per window, the nested sub-menu among them: its category is loaded and the
    // words in the box searched there.
    void commandLoadsAndSearchesItsCategory_data() {
        // Columns: the index into kWindows, the full menu path of one command, and the archive it
        // must load.
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("archive");
        QTest::newRow("TForm1") << 0 << "Ödeme Kaydedici Cihazların / Sirkülerde Ara"
                                << "okcsirk.dan";
        QTest::newRow("TForm3") << 1 << "Kooperatifler Kanununda Ara"
                                << "koopmd.dan";
        QTest::newRow("TForm4") << 2 << "İş Kanunun / Danıştay Kararlarında Ara"
                                << "dkaris.dan";
        QTest::newRow("TForm9") << 3
                                << "Mali Müşavir Mevzuatının / Mecburi Meslek Kararlarının / "
                                   "Meslek Ahlak Kurallarında Ara"
                                << "smmk5.dan";
    }
    void commandLoadsAndSearchesItsCategory() {
        QFETCH(int, window);
        QFETCH(QString, path);
        QFETCH(QString, archive);
        const Window& w = kWindows[window];
        // Only the command's archive exists, so a wrong category would fail to load it.
        library_->writeArchive(archive, content::contentPasswordRole(w.section),
                               {{"Birinci", rtfText(QStringLiteral("gelir vergisi"))},
                                {"İkinci", rtfText(QStringLiteral("katma değer"))},
                                {"Üçüncü", rtfText(QStringLiteral("GELİR İDARESİ"))}});
        std::unique_ptr<SectionWindow> section(openWindow(*library_, w.section));
        // The words are typed first; the command searches the box text after loading its category.
        section->findChild<QComboBox*>(QString::fromLatin1(w.wordBox))
            ->setEditText(QStringLiteral("gelir"));
        QAction* command = dropDownAction(section.get(), path);
        QVERIFY(command);
        command->trigger();
        QTRY_VERIFY(!section->state().scanning());

        QCOMPARE(archiveNameField(section.get())->text(), archive);
        // Some categories list their documents in descending order; the results keep it.
        QStringList found = section->documentList().titles();
        found.sort();
        // "GELİR İDARESİ" matches "gelir" case-insensitively through the dotted İ. "katma değer"
        // does not match.
        QCOMPARE(found, (QStringList{"Birinci", "Üçüncü"}));
        // No dialog was shown, so the archive opened and was read.
        QVERIFY(library_->dialogs.messages.isEmpty());
    }

    // After a search that found nothing, a click on the tree's mark loads its category
    // again, whether the window follows the tree's selection or its clicks; a targeted search
    // moves the mark to the category it searched.
    void treeFollowsTheSearchedCategory_data() { commandLoadsAndSearchesItsCategory_data(); }
    void treeFollowsTheSearchedCategory() {
        QFETCH(int, window);
        QFETCH(QString, path);
        QFETCH(QString, archive);
        const Window& w = kWindows[window];
        const content::CategoryDescriptor& first = content::categories(w.section).front();
        const content::CategoryDescriptor* searched =
            content::categoryByArchive(w.section, archive);
        // The first category and the searched one must differ, or the check that the tree moved
        // its mark would prove nothing.
        QVERIFY(searched && first.archiveName() != archive);
        library_->writeArchive(first.archiveName(), content::contentPasswordRole(w.section),
                               {{"Birinci", rtfText(QStringLiteral("gelir"))}});
        library_->writeArchive(archive, content::contentPasswordRole(w.section),
                               {{"Birinci", rtfText(QStringLiteral("gelir vergisi"))},
                                {"İkinci", rtfText(QStringLiteral("katma değer"))}});
        std::unique_ptr<SectionWindow> section(openWindow(*library_, w.section));
        // Shown and exposed so that clicks on the tree items reach them.
        section->show();
        QVERIFY(QTest::qWaitForWindowExposed(section.get()));
        QTreeWidget* tree = categoryTree(section.get());
        auto* box = section->findChild<QComboBox*>(QString::fromLatin1(w.wordBox));
        // Searches the category on screen through the first command and waits for the scan to end.
        const auto searchHere = [&](const QString& words) {
            box->setEditText(words);
            dropDownAction(section.get(), QString::fromUtf8(w.firstCommand))->trigger();
            QTRY_VERIFY(!section->state().scanning());
        };

        clickTreeItem(tree, treeItemWithKey(tree, first.nodeKey));
        // "gümrük" finds nothing, which empties the list while the tree's mark stays on the first
        // category.
        searchHere(QStringLiteral("gümrük"));
        QVERIFY(section->documentList().titles().isEmpty());
        section->showPanes(PaneLayout::Both);
        // Clicking the already-marked item must load its category again. The first archive holds
        // one document.
        clickTreeItem(tree, tree->currentItem());
        QCOMPARE(section->documentList().titles(), QStringList{"Birinci"});

        box->setEditText(QStringLiteral("gelir"));
        dropDownAction(section.get(), path)->trigger();
        QTRY_VERIFY(!section->state().scanning());
        QVERIFY(tree->currentItem() && tree->currentItem()->isSelected());
        // The tree stores the node key in column 0 under Qt::UserRole. After the targeted search
        // the current, selected item carries the searched category's key.
        QCOMPARE(tree->currentItem()->data(0, Qt::UserRole).toInt(), searched->nodeKey);
        // Clearing the list once more and clicking the mark must now reload the searched archive,
        // with its two titles.
        searchHere(QStringLiteral("gümrük"));
        section->showPanes(PaneLayout::Both);
        clickTreeItem(tree, tree->currentItem());
        QCOMPARE(archiveNameField(section.get())->text(), archive);
        QCOMPARE(section->documentList().titles().size(), 2);
    }

    // The edit entries work on the focused control: the search box or the viewer.
    void editEntriesActOnTheFocusedControl() {
        std::unique_ptr<SectionWindow> tax(openWindow(*library_, Section::Tax));
        tax->show();
        tax->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tax.get()));
        auto* box = tax->findChild<QComboBox*>(QStringLiteral("Edit1"));
        box->setFocus();
        // Everything in the box is selected, so pasting replaces the whole text.
        box->lineEdit()->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("damga"));
        dropDownAction(tax.get(), QStringLiteral("&Yapıştır"))->trigger();
        QCOMPARE(box->currentText(), QStringLiteral("damga"));

        std::unique_ptr<SectionWindow> social(openWindow(*library_, Section::SocialSecurity));
        social->show();
        social->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(social.get()));
        social->viewer().setFocus();
        // The clipboard is cleared first, so the text compared afterwards can only come from the
        // copy.
        QApplication::clipboard()->clear();
        dropDownAction(social.get(), QStringLiteral("Tümünü Seç"))->trigger();
        // Select All then Copy on the focused viewer puts the start page text on the clipboard.
        dropDownAction(social.get(), QStringLiteral("&Kopyala"))->trigger();
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromUtf8(FixtureLibrary::kStartPageText));
    }

private:
    // The library is owned by the test object and replaced in init before each test function.
    std::unique_ptr<FixtureLibrary> library_;
};

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(SectionWindowTargetedTest)
#include "test_section_window_targeted.moc"
