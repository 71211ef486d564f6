/*
 * Holds the targeted search tables of the reading sections and picks them by section. Each search
 * entry gives a sub-menu path, a caption, the archive file it searches and an optional hint. Each
 * edit entry gives an edit command and its caption. targetedSearchMenu pairs a section's search
 * entries with its edit entries, and addTargetedSearches appends the edit entries after the
 * searches.
 */
#include "browser/targeted_search_tables.h"

namespace pelvano::browser {
namespace {

// Every company law entry has an empty path, so all of them land directly in the drop-down, and
// each has a hint that shows as a tooltip.
const TargetedSearch kCompanyLaw[] = {
    {{},
     "Anonim Şirket İşlemlerinde Ara",
     "as.dan",
     "İşaretlenen Kelimeyi Anonim Şirketler Bilgilerinde Arar"},
    {{},
     "Limited Şirket İşlemlerinde Ara",
     "ltd.dan",
     "Seçilen Kelimeyi Limited şirket İşlemlerinde Arar"},
    {{}, "Türk Ticaret Kanununda Ara", "ttk.dan", "Seçilen Kelimeyi Türk Ticaret Kanununda Arar"},
    {{}, "TTK Danıştay Kararlarında Ara", "dkarttk.dan", "Kelimeyi TTK Danıştay Kararlarında Arar"},
    {{}, "Kooperatif İşlemlerinde Ara", "koop.dan", "Kelimeyi Kooperatif İşlemlerinde Arar"},
    {{}, "Kooperatifler Kanununda Ara", "koopmd.dan", "Kelimeyi Kooperatifler Kanununda Arar"},
    {{},
     "Kollektif Şirket İşlemlerinde Ara",
     "koll.dan",
     "Kelimeyi Kollektif Şirket İşlemlerinde Arar"},
    {{},
     "Komandit Şirket işlemlerinde Ara",
     "kom.dan",
     "Kelimeyi Komandit Şirket işlemlerinde Arar"},
    {{}, "Adi Ortaklık İşlemlerinde Ara", "adi.dan", "Kelimeyi Adi Ortaklık İşlemlerinde Arar"},
    {{}, "Şahıs İşletmelerinde Ara", "sah.dan", "Kelimeyi Şahıs İşletmelerinde Arar"},
    {{}, "Dernek işlemlerinde Ara", "der.dan", "Kelimeyi Dernek İşlemlerinde Arar"},
    {{},
     "Serbest Bölge İşlemlerinde Ara",
     "serbol.dan",
     "Seçilen Kelimeyi Serbest Bölge İşlemlerinde Arar"},
};

// Entries that share a first title are grouped into one sub-menu, and the sub-menus appear in the
// order of each title's first entry. The last two entries have empty paths, so they follow the
// sub-menus directly in the drop-down. All hints are null, so no tooltips are shown.
const TargetedSearch kSocialSecurity[] = {
    {{"SS ve Genel Sağlık Sigortası"}, "Kanun Maddeleri (5510) Ara", "sgkmd.dan", nullptr},
    {{"SS ve Genel Sağlık Sigortası"}, "Sosyal Güvelik Kurumu (5502) Ara", "sgkurkmd.dan", nullptr},
    {{"SS ve Genel Sağlık Sigortası"}, "Tebliğlerde Ara", "sgkteblig.dan", nullptr},
    {{"SS ve Genel Sağlık Sigortası"}, "Genelgelerde Ara", "sgkgenelge.dan", nullptr},
    {{"Sosyal Sigortalar Kurumunun"}, "Kanun Maddelerinde Ara", "sskmd.dan", nullptr},
    {{"Sosyal Sigortalar Kurumunun"}, "Genelgelerinde Ara", "sskgen.dan", nullptr},
    {{"Sosyal Sigortalar Kurumunun"}, "Genel Bilgilerinde Ara", "sskgn.dan", nullptr},
    {{"Sosyal Sigortalar Kurumunun"}, "Evraklarda Ara", "sskevrak.dan", nullptr},
    {{"Sosyal Sigortalar Kurumunun"}, "Sosyal Güvenlik Anlaşmalarında Ara", "sskan.dan", nullptr},
    {{"Sosyal Sigortalar Kurumunun"}, "Danıştay Kararlarında Ara", "dkarssk.dan", nullptr},
    {{"Bağ-Kur İşlemlerinin"}, "Kanun Maddelerinde Ara", "bagkurmd.dan", nullptr},
    {{"Bağ-Kur İşlemlerinin"}, "Genel Bilgilerinde Ara", "baggn.dan", nullptr},
    {{"İş Kanunun"}, "1475 Sayılı İş Kanunu Maddelerinde Ara", "ismd.dan", nullptr},
    {{"İş Kanunun"}, "4857 Sayılı Kanun Maddelerinde Ara", "isymd.dan", nullptr},
    {{"İş Kanunun"}, "Danıştay Kararlarında Ara", "dkaris.dan", nullptr},
    {{}, "İşsizlik Kanununda Ara", "issmd.dan", nullptr},
    {{}, "İnsan Kaynaklarında Ara", "ikevr.dan", nullptr},
};

// The four entries with a second title nest a sub-menu inside the first one. That nested sub-menu
// is created by the first of them, so it sits at that place among the plain entries of the same
// first title: two actions, then the nested sub-menu, then three more actions.
const TargetedSearch kAccountancy[] = {
    {{"Mali Müşavir Mevzuatının"}, "3568 Sayılı Kanun Maddelerinde Ara", "smmmmd.dan", nullptr},
    {{"Mali Müşavir Mevzuatının"}, "3568 Sayılı kanun Tebliğlerinde Ara", "smtb.dan", nullptr},
    {{"Mali Müşavir Mevzuatının", "Mecburi Meslek Kararlarının"},
     "Ortaklık Bürosu Kararında Ara",
     "smmk2.dan",
     nullptr},
    {{"Mali Müşavir Mevzuatının", "Mecburi Meslek Kararlarının"},
     "İmzalanacak Vergi Beyannamelerinde Ara",
     "smmk4.dan",
     nullptr},
    {{"Mali Müşavir Mevzuatının", "Mecburi Meslek Kararlarının"},
     "Meslek Ahlak Kurallarında Ara",
     "smmk5.dan",
     nullptr},
    {{"Mali Müşavir Mevzuatının", "Mecburi Meslek Kararlarının"},
     "1 ve 3 Numaralı Meslek Kararlarında Ara",
     "smmk.dan",
     nullptr},
    {{"Mali Müşavir Mevzuatının"}, "Disiplin Yönetmeliğinde Ara", "smdy.dan", nullptr},
    {{"Mali Müşavir Mevzuatının"}, "Beyannamelerin İmza Tebliğnde Ara", "beytb.dan", nullptr},
    {{"Mali Müşavir Mevzuatının"}, "Danıştay Kararlarında Ara", "dkarsm.dan", nullptr},
    {{"Muhasebe Sisteminin"}, "Kavram ve politikalarında Ara", "mstkp.dan", nullptr},
    {{"Muhasebe Sisteminin"}, "Mali Tablolarında Ara", "msmtb.dan", nullptr},
    {{"Muhasebe Sisteminin"}, "Tekdüzen Hesap Planında Ara", "mshp.dan", nullptr},
    {{"Muhasebe Sisteminin"}, "Tebliğlerinde Ara", "mstb.dan", nullptr},
    {{}, "Güncel Bilgilerde Ara", "guncel.dan", nullptr},
    {{}, "Teşvik Uygulama Tebliğinde Ara", "testb.dan", nullptr},
    {{}, "Kapasite Raporunda Ara", "kap.dan", nullptr},
};

// The leading separator sets the paste entry apart from the searches above it.
const EditEntry kTaxEdits[] = {
    {EditCommand::Separator, nullptr},
    {EditCommand::Paste, "&Yapıştır"},
};

// The two separators split the entries into three groups: separator, copy and paste, separator,
// then select all.
const EditEntry kSocialSecurityEdits[] = {
    {EditCommand::Separator, nullptr},      {EditCommand::Copy, "&Kopyala"},
    {EditCommand::Paste, "&Yapıştır"},      {EditCommand::Separator, nullptr},
    {EditCommand::SelectAll, "Tümünü Seç"},
};

} // namespace

// The tables are file-scope arrays that live for the whole program, so whatever the returned menu
// holds of them stays valid after the call. Tax takes its searches from taxTargetedSearches and
// its edit entries from this file.
TargetedSearchMenu targetedSearchMenu(content::Section section) {
    switch (section) {
    case content::Section::Tax:
        return {taxTargetedSearches(), kTaxEdits};
    case content::Section::CompanyLaw:
        // Company law and accountancy have no edit entries, so their drop-downs end with the
        // searches.
        return {kCompanyLaw, {}};
    case content::Section::SocialSecurity:
        return {kSocialSecurity, kSocialSecurityEdits};
    case content::Section::Accountancy:
        return {kAccountancy, {}};
    // WorkingFiles falls through to an empty menu, with no searches and no edit entries.
    case content::Section::WorkingFiles:
        break;
    }
    return {};
}

} // namespace pelvano::browser
