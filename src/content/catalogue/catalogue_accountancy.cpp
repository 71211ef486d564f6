/*
 * Defines the accountancy section's category table. Each row ties a menu handler and menu path to
 * a tree node text and key, the archive it loads, the header and status texts, the list order, and
 * the effect on the "Dosyayı Sakla" button. For example, key 30 loads guncel.dan under the header
 * "GÜNCEL BİLGİLER " and enables the button. describeAll turns the rows into CategoryDescriptor
 * values for Section::Accountancy at compile time. Row order is the order categories() returns and
 * the find functions scan, and the favourites row is kept last. That row is written with
 * designated initialisers and has an empty menu path, so only the favourites menu's "Göster"
 * reaches it; it uses tree key 700 and names no button effect.
 */
#include "catalogue_row.h"
#include "catalogue_tables.h"

namespace pelvano::content::detail {
namespace {

using enum ListOrder;
using enum SaveButtonEffect;

// The accountancy window; each row also says what it does to the "Dosyayı Sakla" button.
// clang-format off
constexpr auto kRows = std::to_array<CategoryRow>({
    {"evikUygulamaTebli1Click", {"Mali Müşavir Mevzuatı", "3568 Nolu Kanun Maddeleri"}, "3568 Sayılı Kanun Maddeleri", 1, "smmmmd.dan", "3568 NOLU KANUN ", "MALİ MÜŞAVİR -3568 NOLU KANUN", Sorted, Disable},
    {"N3568NoluKanunTeblileri1Click", {"Mali Müşavir Mevzuatı", "3568 Nolu Kanun Tebliğleri"}, "3568 Sayılı Kanun Tebliğleri", 2, "smtb.dan", "MALİ MÜŞAVİR-TEBLİĞLER ", "3568 NOLU KANUNUN GENEL TEBLİĞLERİ", Sorted, Enable},
    {"OrtaklkBrosu1Click", {"Mali Müşavir Mevzuatı", "Mecburi Meslek Kararları", "Ortaklık Bürosu"}, "Ortaklık Bürosu", 6, "smmk2.dan", "ORTAKLIK BÜROSU", "MESLEK KARARI 2 -20/03/1996 TARİHLİ 22586 SAYILI GAZETEDE YAYINLANMIŞTIR.", Sorted, Disable},
    {"N181001TarihliMeslekKarar1Click", {"Mali Müşavir Mevzuatı", "Mecburi Meslek Kararları", "İmzalanacak Vergi Beyannameleri"}, "İmzalanacak Vergi Beyannameleri", 7, "smmk4.dan", "İMZALANACAK VERGİ BEYANNAMELERİ", "MESLEK KARARI 4 -18/10/2001 TARİHLİ 24557 SAYILI GAZETEDE YAYINLANMIŞTIR.", Sorted, Disable},
    {"N5NoluMeslekKarar1Click", {"Mali Müşavir Mevzuatı", "Mecburi Meslek Kararları", "Meslek Ahlaki Kuralları"}, "Meslek Ahlaki Kuralları", 8, "smmk5.dan", "MESLEK AHLAKİ KURALLARI", "MESLEK KARARI 5 -18/10/2001 TARİHLİ 24557 SAYILI GAZETEDE YAYINLANMIŞTIR.", Sorted, Disable},
    {"MeslekKarar1ve31Click", {"Mali Müşavir Mevzuatı", "Mecburi Meslek Kararları", "Meslek Kararı 1 ve 3"}, "Meslek Kararı 1 ve 3", 9, "smmk.dan", "MESLEK KARARLARI", "MESLEK KARARI 1-EMANET PARA ve MESLEK KARARI 3-KAŞE KULLANIMI", Sorted, Enable},
    {"DisiplinYnetmelii1Click", {"Mali Müşavir Mevzuatı", "Disiplin Yönetmeliği"}, "Disiplin Yönetmeliği", 3, "smdy.dan", "DİSİPLİN YÖNETMELİĞİ", "DİSİPLİN YÖNETMELİĞİ -31/10/2000 TARİHLİ 24216 SAYILI GAZETEDE YAYINLANMIŞTIR.", Sorted, Disable},
    {"BeyannamelerinmzaTebli1Click", {"Mali Müşavir Mevzuatı", "Beyannamelerin İmza Tebliğ"}, "Beyannameleri İmza Tebliğ", 4, "beytb.dan", "BEYANM. İMZA-TEBLİĞLER ", "BEYANNAMELERİN İMZALATTIRILMASI İLE İLGİLİ TEBLİĞLER", Sorted, Enable},
    {"DantayKararlar1Click", {"Mali Müşavir Mevzuatı", "Danıştay Kararları"}, "SMMM Danıştay Kararları", 5, "dkarsm.dan", "SMMM-DANIŞTAY KARARLARI ", "3568 NOLU KANUNLA İLGİLİ DANIŞTAY KARARLARI", Sorted, Disable},
    {"KapasiteRaporu1Click", {"Muhasebe Sistemi", "Kavram ve Politikaları"}, "Kavram ve Politikaları", 11, "mstkp.dan", "MUH.SİS.-KAVRAM VE POLİTİKA ", "MUHASEBE SİSTEMİ UYGULAMA GENEL TEBLİĞLERİ", Sorted, Disable},
    {"MaliTablolar1Click", {"Muhasebe Sistemi", "Mali Tablolar"}, "Mali Tablolar", 12, "msmtb.dan", "MUH.SİS.-MALİ TABLOLAR ", "MUHASEBE SİSTEMİ UYGULAMA GENEL TEBLİĞLERİ", Sorted, Enable},
    {"ekdzenHesapPlan1Click", {"Muhasebe Sistemi", "Tekdüzen Hesap Planı"}, "Tekdüzen Hesap Planı", 13, "mshp.dan", "MUH.SİS.-HESAP PLANI ", "MUHASEBE SİSTEMİ UYGULAMA TEBLİĞ - HESAP PLANI", Sorted, Disable},
    {"ebliler1Click", {"Muhasebe Sistemi", "Tebliğler"}, "Muhasebe Sistemi Tebliğleri", 14, "mstb.dan", "MUH.SİS.-TEBLİĞLER ", "MUHASEBE SİSTEMİ UYGULAMA TEBLİĞLERİ", Sorted, Enable},
    {"GncelBilgiler1Click", {"Güncel Bilgiler"}, "Güncel Bilgiler", 30, "guncel.dan", "GÜNCEL BİLGİLER ", "GÜNCEL BİLGİLER", Sorted, Enable},
    {"evikUygulamaTebli2Click", {"Teşvik Uygulama Tebliğ"}, "Teşvik Uygulama Tebliğ", 21, "testb.dan", "YATIRIM TEŞVİK-UYGULAMA TEBLİĞ ", "TEŞVİK-UYGULAMA TEBLİĞ", Sorted, Enable},
    {"KapasiteRaporu2Click", {"Kapasite Raporu"}, "Kapasite Raporu", 22, "kap.dan", "KAPASİTE RAPORU ", "SANAYİ ODASI-KAPASİTE RAPORU", Sorted, Enable},
    {.handler = "Gster1Click", .menuPath = {}, .treeNode = "Popüler", .nodeKey = 700, .archive = "populerM.dan", .header = "POPÜLER OLARAK KAYIT EDİLENLER", .status = kSameAsHeader, .order = Sorted, .favourites = true},
});
// clang-format on

constexpr auto kCategories = describeAll(Section::Accountancy, kRows);

} // namespace

// The span views kCategories, a namespace-scope constant, so it stays valid for the whole run and
// callers may keep it. Node keys are unique within this table, so categoryByNodeKey finds at most
// one accountancy row per key. The same key may still appear in another section's table, because
// every lookup also takes the section.
std::span<const CategoryDescriptor> accountancyCategories() {
    return kCategories;
}

} // namespace pelvano::content::detail
