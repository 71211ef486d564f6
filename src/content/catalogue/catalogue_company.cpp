/*
 * Defines the company-law section's category table. describeAll turns it into CategoryDescriptor
 * values for Section::CompanyLaw at compile time, and companyLawCategories hands them out. Each
 * row gives the handler, menu path, tree node text and key, archive, texts, list order, and a
 * button effect. It also says whether loading makes the viewer read-only. Every row leaves the
 * button Unchanged. The favourites row comes last and is reached from its own "Popüler" menu
 * entry. It uses key 700 like the accountancy table, which does not clash because lookups always
 * take the section.
 */
#include "catalogue_row.h"
#include "catalogue_tables.h"

namespace pelvano::content::detail {
namespace {

using enum ListOrder;
using enum SaveButtonEffect;

// Named values for the row's last field, so each row reads as read-only or editable instead of as
// a bare true or false.
constexpr bool kReadOnly = true;
constexpr bool kEditable = false;

// The company-law window; rows marked read-only set the viewer read-only again while loading.
// clang-format off
constexpr auto kRows = std::to_array<CategoryRow>({
    {"Anonimirketler1Click", {"Anonim Şirketler"}, "Anonim Şirketler", 1, "as.dan", "ANONİM ŞİRKET ", "ANONİM ŞİRKET İŞLEMLERİ", Sorted, Unchanged, kEditable},
    {"Limitedirketler1Click", {"Limited Şirketler"}, "Limited Şirketler", 2, "ltd.dan", "LİMİTED ŞİRKET ", "LİMİTED ŞİRKET İŞLEMLERİ", Sorted, Unchanged, kEditable},
    {"rkTicaretKanunu1Click", {"Türk Ticaret Kanunu"}, "Türk Ticaret Kanunu", 3, "ttk.dan", "TÜRK TİCARET KANUNU ", "TÜRK TİCARET KANUNU MADDELERİ", Sorted, Unchanged, kReadOnly},
    {"rkTicaretDantayKararlar1Click", {"TTK Danıştay Kararları"}, "TTK Danıştay Kararları", 4, "dkarttk.dan", "TTK-DANIŞTAY KARARLARI ", "TÜRK TİCARET KANUNU -DANIŞTAY KARARLARI", Sorted, Unchanged, kReadOnly},
    {"Kooperatifler1Click", {"Kooperatifler"}, "Kooperatifler", 5, "koop.dan", "KOOPERATİF İŞLEMLERİ ", "KOOPERATİF İŞLEMLERİ", Sorted, Unchanged, kEditable},
    {"KooperatifKanunu1Click", {"Kooperatif Kanunu"}, "Kooperatif Kanunu", 6, "koopmd.dan", "KOOPERATİF KANUNU ", "KOOPERATİF KANUNU MADDELERİ", Sorted, Unchanged, kReadOnly},
    {"Kollektifirket1Click", {"Kollektif Şirket"}, "Kollektif Şirket", 7, "koll.dan", "KOLLEKTİF ŞİRKETLER ", "KOLLEKTİF ŞİRKETLER HAKKINDA BİLGİ", Sorted, Unchanged, kReadOnly},
    {"Komanditirket1Click", {"Komandit Şirket"}, "Komandit Şirket", 8, "kom.dan", "KOMANDİT ŞİRKETLER ", "KOMANDİT ŞİRKETLER HAKKINDA BİLGİ", Sorted, Unchanged, kReadOnly},
    {"AdiOrtaklk1Click", {"Adi Ortaklık"}, "Adi Ortaklık", 9, "adi.dan", "ŞAHIS ŞİRKETLERİ ", "ŞAHIS ŞİRKETLERİ HAKKINDA BİLGİ", Sorted, Unchanged, kReadOnly},
    {"ahsiletmeleri1Click", {"Şahıs İşletmeleri"}, "Şahıs İşletmeleri", 10, "sah.dan", "ŞAHIS İŞLETMELERİ ", "ŞAHIS İŞLETMELERİ HAKKINDA BİLGİ", Sorted, Unchanged, kReadOnly},
    {"Dernekler1Click", {"Dernekler"}, "Dernekler", 11, "der.dan", "DERNEKLER ", "DERNEKLER HAKKINDA BİLGİ", Sorted, Unchanged, kEditable},
    {"SerbestBlgeler1Click", {"Serbest Bölgeler"}, "Serbest Bölgeler", 12, "serbol.dan", "SERBEST BÖLGELER ", "SERBEST BÖLGELER HAKKINDA BİLGİ", Sorted, Unchanged, kReadOnly},
    {.handler = "Popler1Click", .menuPath = {"Popüler"}, .treeNode = "Popüler", .nodeKey = 700, .archive = "populerS.dan", .header = "POPÜLER OLARAK KAYIT EDİLENLER", .status = kSameAsHeader, .order = Sorted, .favourites = true},
});
// clang-format on

constexpr auto kCategories = describeAll(Section::CompanyLaw, kRows);

} // namespace

// Views a namespace-scope constant, so the span stays valid for the whole run.
std::span<const CategoryDescriptor> companyLawCategories() {
    return kCategories;
}

} // namespace pelvano::content::detail
