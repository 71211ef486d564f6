/*
 * Lists the social-security window's categories. Each CategoryRow gives a handler name, up to
 * three menu levels, a tree node text with its key, an archive file, header and status texts and a
 * list order, and describeAll turns the table into kCategories during compilation. Every row's
 * treeNode and nodeKey pair also appears in socialSecurityTree, though the tree orders some of
 * them differently (key 4 before 5, and 22 before 23). The last row is the only one here written
 * with designated initializers: it sets favourites, leaves all three menu levels null and uses key
 * 700, which matches the tree's final Popüler node.
 */
#include "catalogue_row.h"
#include "catalogue_tables.h"

namespace pelvano::content::detail {
namespace {

using enum ListOrder;

// The social-security window.
// clang-format off
constexpr auto kRows = std::to_array<CategoryRow>({
    {"KanunMaddeleri55101Click", {"Sosyal Sigortalar ve Genel Sağlık Sigortası Kanunu", "Kanun Maddeleri (5510)"}, "Kanun Maddeleri (5510)", 81, "sgkmd.dan", "SSGSK - KANUN MADDELERİ", "SOSYAL SİGORTALAR VE GENEL SAĞLIK SİGORTASI KANUNU", Sorted},
    {"SGKanunuMaddeleri55021Click", {"Sosyal Sigortalar ve Genel Sağlık Sigortası Kanunu", "SG Kanunu Maddeleri (5502)"}, "SG Kurumu Kanun Maddeleri (5502)", 82, "sgkurkmd.dan", "SG Kurumu - KANUN MADDELERİ", "SOSYAL GÜVENLİK KURUMU-KANUN MADDELERİ ", Sorted},
    {"ebliler1Click", {"Sosyal Sigortalar ve Genel Sağlık Sigortası Kanunu", "Tebliğler"}, "Tebliğler", 83, "sgkteblig.dan", "SS VE GENEL SAĞLIK SİGORTASI - TEBLİĞLER", "SS VE GENEL SAĞLIK SİGORTASI - TEBLİĞLER ", Descending},
    {"Genelgeler1Click", {"Sosyal Sigortalar ve Genel Sağlık Sigortası Kanunu", "Genelgeler"}, "Genelgeler", 84, "sgkgenelge.dan", "SS VE GENEL SAĞLIK SİGORTASI - GENELGELER", "SS VE GENEL SAĞLIK SİGORTASI - GENELGELER ", Descending},
    {"SSKKanunu1Click", {"Sosyal Sigortalar Kurumu", "SSK Kanunu"}, "SSK Kanunu (506)", 1, "sskmd.dan", "SSK -KANUN MADDELERİ", "SOSYAL SİGORTALAR-KANUN MADDELERİ ", Sorted},
    {"SSKGenelgeleri1Click", {"Sosyal Sigortalar Kurumu", "SSK Genelgeleri"}, "SSK Genelgeleri", 2, "sskgen.dan", "SSK-GENELGELERİ ", kSameAsHeader, Descending},
    {"SSKGenel1Click", {"Sosyal Sigortalar Kurumu", "SSK Genel"}, "SSK Genel Bilgiler", 3, "sskgn.dan", "SSK-GENEL BİLGİLER ", kSameAsHeader, Sorted},
    {"SSKEvrak1Click", {"Sosyal Sigortalar Kurumu", "SSK Evrak"}, "SKK İle İlgili Evraklar", 5, "sskevrak.dan", "SSK-EVRAK ÖRNEKLERİ ", kSameAsHeader, Sorted},
    {"SosyalGvenlikAnlamalar1Click", {"Sosyal Sigortalar Kurumu", "Sosyal Güvenlik Anlaşmaları"}, "SSK Sosyal Güvenlik Anlaşmaları", 4, "sskan.dan", "SSK-SOS.GÜV.ANLAŞMALARI", "SSK-SOSYAL GÜVENLİK ANLAŞMALARI", Sorted},
    {"DantayKararlar1Click", {"Sosyal Sigortalar Kurumu", "Danıştay Kararları"}, "SSK Danıştay Kararları", 6, "dkarssk.dan", "SSK-DANIŞTAY KARARLARI ", kSameAsHeader, OpenFirstThenDescending},
    {"KanunMaddeleri1Click", {"Bağ Kur", "Bag-Kur Kanun"}, "Bağ-Kur Kanunu (1479)", 11, "bagkurmd.dan", "BAĞ-KUR-KANUN MADDELERİ", "BAĞ-KUR-KANUN MADDELERİ ", Sorted},
    {"Genel1Click", {"Bağ Kur", "Bag-Kur Genel"}, "Bağ-Kur Genel Bilgiler", 12, "baggn.dan", "BAĞ-KUR-GENEL BİLGİLER ", "BAĞ-KUR-GENEL BİLGİLER", Descending},
    {"KanunMaddeleri2Click", {"İş Kanunu ", "Kanun Maddeleri (1475)"}, "İş Kanunu Maddeler (1475)", 21, "ismd.dan", "İŞ KANUNU -KANUN MADDELERİ", "1475 SAYILI İŞ KANUNU -KANUN MADDELERİ", Sorted},
    {"DantayKararlar2Click", {"İş Kanunu ", "Danıştay Kararları"}, "İş Kanunu Danıştay Kararları", 23, "dkaris.dan", "İŞ KANUNU-DANIŞTAY KARARL.", "İŞ KANUNU-DANIŞTAY KARARLARI ", Descending},
    {"YeniKanunu48571Click", {"İş Kanunu ", "Yeni İş Kanunu (4857)"}, "İş Kanunu Maddeler (4857)", 22, "isymd.dan", "YENİ İŞ KANUNU -MADDELERİ ", "4857 SAYILI YENİ İŞ KANUNU -KANUN MADDELERİ", Sorted},
    {"KanunMaddeleri3Click", {"İşsizlik Kanunu", "Kanun Maddeleri"}, "İşsizlik Kanunu (4447)", 30, "issmd.dan", "İŞSİZLİK KANUNU-MADDELER ", "4447 SAYILI İŞSİZLİK KANUNU-KANUN MADDELERİ ", Sorted},
    {"nsanKaynaklar1Click", {"İnsan Kaynakları"}, "İnsan Kaynakları Evrakları", 40, "ikevr.dan", "İNSAN KAYNAKLARI ", "İNSAN KAYNAKLARI EVRAKLARI", Sorted},
    {.handler = "Gster1Click", .menuPath = {}, .treeNode = "Popüler", .nodeKey = 700, .archive = "populerSs.dan", .header = "POPÜLER OLARAK KAYIT EDİLENLER", .status = kSameAsHeader, .order = Sorted, .favourites = true},
});
// clang-format on

constexpr auto kCategories = describeAll(Section::SocialSecurity, kRows);

} // namespace

// Returns a view of the constant table built from kRows, one descriptor per row in row order; the
// array has static storage, so the span stays valid for the program's life. The ListOrder values
// behave as in orderCategoryTitles. For the SSK Danıştay row, which uses OpenFirstThenDescending,
// titles A, B and C come back as C, B, A with openedRow 2, the new place of the title that sorted
// first.
std::span<const CategoryDescriptor> socialSecurityCategories() {
    return kCategories;
}

} // namespace pelvano::content::detail
