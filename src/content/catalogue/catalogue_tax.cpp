/*
 * Lists the tax window's categories in menu order and builds their descriptors at compile time
 * with describeAll. Rows come in law groups that share a first menu level, such as "&Vergi Usul
 * Kanunu (213)", followed by single-level rows and the favourites row. Tree node texts such as
 * "Kanun Maddeleri" or "Tebliğler" repeat from group to group, so only nodeKey tells rows apart,
 * and no key is used twice. Keys are grouped (1 to 9, 11 to 17, 501 to 507 and so on) but do not
 * follow row order: in the first group, Sirküler's key 9 comes before Özelgeler's 4.
 */
#include "catalogue_row.h"
#include "catalogue_tables.h"

namespace pelvano::content::detail {
namespace {

using enum ListOrder;

// The tax window; every row reads with the tax archive password.
// clang-format off
constexpr auto kRows = std::to_array<CategoryRow>({
    {"KanunMaddeleri1Click", {"&Vergi Usul Kanunu (213)", "Kanun Maddeleri"}, "Kanun Maddeleri", 1, "vukmd.dan", "VERGİ USUL KANUNU - KANUN MADDELERİ", "213 SAYILI VERGİ USUL KANUNU - KANUN MADDELERİ", Sorted},
    {"BakanlarKuruluKararlar1Click", {"&Vergi Usul Kanunu (213)", "Bakanlar Kurulu Kararları"}, "Bakanlar Kurulu Kararları", 2, "vukbk.dan", "VERGİ USUL KANUNU - BAKANLAR KURULU KARARLARI", kSameAsHeader, Descending},
    {"ebliler1Click", {"&Vergi Usul Kanunu (213)", "Tebliğler"}, "Tebliğler", 3, "vuktb.dan", "VERGİ USUL KANUNU - TEBLİĞLER", kSameAsHeader, Descending},
    {"sirkulerVUK", {"&Vergi Usul Kanunu (213)", "Sirküler"}, "Sirküler", 9, "vuksirk.dan", " VERGİ USUL KANUNU-SİRKÜLER", "213 SAYILI VERGİ USUL KANUNU - SİRKÜLER", Descending},
    {"zelgeler1Click", {"&Vergi Usul Kanunu (213)", "Özelgeler"}, "Özelgeler", 4, "vukoz.dan", "VERGİ USUL KANUNU - ÖZELGELER", kSameAsHeader, Sorted},
    {"Dier1Click", {"&Vergi Usul Kanunu (213)", "İç Genelge"}, "İç Genelge", 5, "vukicgn.dan", "VERGİ USUL KANUNU - İÇ GENELGELER", kSameAsHeader, Sorted},
    {"Ynetmelik1Click", {"&Vergi Usul Kanunu (213)", "Yönetmelik"}, "Yönetmelik", 6, "vukyn.dan", "VERGİ USUL KANUNU - YÖNETMELİKLER", kSameAsHeader, Sorted},
    {"Genel1Click", {"&Vergi Usul Kanunu (213)", "Genel"}, "Genel", 7, "vukgn.dan", "VERGİ USUL KANUNU - GENEL ", kSameAsHeader, Sorted},
    {"DantayKararlar1Click", {"&Vergi Usul Kanunu (213)", "Danıştay Kararları"}, "Danıştay Kararları", 8, "dkarvuk.dan", " VERGİ USUL-DANIŞTAY KARARLARI", "VERGİ USUL KANUNU DANIŞTAY KARARLARI", Sorted},
    {"KanunMaddeleri3Click", {"&Katma Değer Vergisi (3065)", "Kanun Maddeleri"}, "Kanun Maddeleri", 11, "kdvmd.dan", "KATMA DEĞER VERGİSİ KANUNU - MADDELER ", "3065 SAYILI KATMA DEĞER VERGİSİ KANUNU - MADDELER ", Sorted},
    {"BakanlarKuruluKararlar3Click", {"&Katma Değer Vergisi (3065)", "Bakanlar Kurulu Kararları"}, "Bakanlar Kurulu Kararları", 12, "kdvbk.dan", "KDV KANUNU - BAKANLAR KURULU KARARI ", kSameAsHeader, Descending},
    {"ebliler4Click", {"&Katma Değer Vergisi (3065)", "Tebliğler"}, "Tebliğler", 13, "kdvtb.dan", "KATMA DEĞER VERGİSİ KANUNU - TEBLİĞLER ", kSameAsHeader, Descending},
    {"sirkulerKDV", {"&Katma Değer Vergisi (3065)", "Sirküler"}, "Sirküler", 17, "kdvsirk.dan", " KATMA DEĞER VERGİSİ KANUNU-SİRKÜLER", "3065 SAYILI KATMA DEĞER VERGİSİ KANUNU - SİRKÜLER", Descending},
    {"zelgeler3Click", {"&Katma Değer Vergisi (3065)", "Özelgeler"}, "Özelgeler", 14, "kdvoz.dan", "KATMA DEĞER VERGİSİ KANUNU - ÖZELGELER ", kSameAsHeader, Sorted},
    {"Dier3Click", {"&Katma Değer Vergisi (3065)", "İç Genelge"}, "İç Genelge", 15, "kdvicgn.dan", "KATMA DEĞER VERGİSİ KANUNU - İÇ GENELGELER ", kSameAsHeader, Sorted},
    {"DantayKararlar2Click", {"&Katma Değer Vergisi (3065)", "Danıştay Kararları"}, "Danıştay Kararları", 16, "dkarkdv.dan", " KDV-DANIŞTAY KARARLARI", "KATMA DEĞER VERGİSİ KANUNU DANIŞTAY KARARLARI", Sorted},
    {"KanunMaddeleri11Click", {"Ödeme Kaydedici Cihaz (3100)", "Kanun Maddeleri"}, "Kanun Maddeleri", 21, "okcmd.dan", " ÖDEME KAYDEDİCİ CİHAZ ", "3100 SAYILI OKC KANUNU", Sorted},
    {"ebliiler1Click", {"Ödeme Kaydedici Cihaz (3100)", "Tebliğiler"}, "Tebliğler", 22, "okctb.dan", " ÖDEME KAYDEDİCİ CİHAZ-TEBLİĞ", "3100 SAYILI OKC KANUN TEBLİĞLERİ", Descending},
    {"sirkulerOKC", {"Ödeme Kaydedici Cihaz (3100)", "Sirküler"}, "Sirküler", 24, "okcsirk.dan", " 3100 SAYILI OKC KANUNU-SİRKÜLER", "3100 SAYILI OKC KANUNU - SİRKÜLER", Descending},
    {"DantayKararlar6Click", {"Ödeme Kaydedici Cihaz (3100)", "Danıştay Kararları"}, "Danıştay Kararları", 23, "dkarokc.dan", " OKC-DANIŞTAY KARARLARI", "3100 SAYILI KANUN DANIŞTAY KARARLARI", Sorted},
    {"KanunMaddeleri4Click", {"&Gelir Vergisi (193)", "Kanun Maddeleri"}, "Kanun Maddeleri", 31, "gvmd.dan", "GELİR VERGİSİ KANUNU - KANUN MADDELERİ ", "193 SAYILI GELİR VERGİSİ KANUNU - KANUN MADDELERİ ", Sorted},
    {"BakanlarKuruluKararlar4Click", {"&Gelir Vergisi (193)", "Bakanlar Kurulu Kararları"}, "Bakanlar Kurulu Kararları", 32, "gvbk.dan", "GELİR VERGİSİ - BAKANLAR KURULU KARARLARI ", kSameAsHeader, Descending},
    {"ebliler5Click", {"&Gelir Vergisi (193)", "Tebliğler"}, "Tebliğler", 33, "gvtb.dan", "GELİR VERGİSİ KANUNU - TEBLİĞLER ", kSameAsHeader, Descending},
    {"sirkulerGV", {"&Gelir Vergisi (193)", "Sirküler"}, "Sirküler", 37, "gvsirk.dan", " GELİR VERGİSİ KANUNU-SİRKÜLER", "193 SAYILI GELİR VERGİSİ KANUNU - SİRKÜLER", Descending},
    {"zelgeler4Click", {"&Gelir Vergisi (193)", "Özelgeler"}, "Özelgeler", 34, "gvoz.dan", "GELİR VERGİSİ KANUNU - ÖZELGELER ", kSameAsHeader, Sorted},
    {"Dier4Click", {"&Gelir Vergisi (193)", "İç Genelgeler"}, "İç Genelge", 35, "gvicgn.dan", "GELİR VERGİSİ KANUNU - İÇ GENELGELER ", kSameAsHeader, Sorted},
    {"DantayKararlar3Click", {"&Gelir Vergisi (193)", "Danıştay Kararları"}, "Danıştay Kararları", 36, "dkargv.dan", " GELİR VERGİSİ-DANIŞTAY KARARLARI", "GELİR VERGİSİ KANUNU DANIŞTAY KARARLARI", Sorted},
    {"KanunMaddeleri5Click", {"K&urumlar Vergisi (5422)", "Kanun Maddeleri"}, "Kanun Maddeleri", 41, "kvmd.dan", "KURUMLAR VERGİSİ (5422) - KANUN MADDELERİ ", "5422 SAYILI KURUMLAR VERGİSİ KANUNU - KANUN MADDELERİ ", Sorted},
    {"BakanlarKuruluKararlar5Click", {"K&urumlar Vergisi (5422)", "Bakanlar Kurulu Kararları"}, "Bakanlar Kurulu Kararları", 42, "kvbk.dan", "KURUMLAR VERGİSİ (5422) - BK KARARLARI ", kSameAsHeader, Descending},
    {"eblier1Click", {"K&urumlar Vergisi (5422)", "Tebliğer"}, "Tebliğler", 43, "kvtb.dan", "KURUMLAR VERGİSİ (5422) - TEBLİĞLER ", kSameAsHeader, Descending},
    {"sirkulerKV", {"K&urumlar Vergisi (5422)", "Sirküler"}, "Sirküler", 47, "kvsirk.dan", " KURUMLAR VERGİSİ (5422) - SİRKÜLER", "5422 SAYILI KURUMLAR VERGİSİ KANUNU - SİRKÜLER", Descending},
    {"zelgeler5Click", {"K&urumlar Vergisi (5422)", "Özelgeler"}, "Özelgeler", 44, "kvoz.dan", "KURUMLAR VERGİSİ (5422) - ÖZELGELER ", kSameAsHeader, Sorted},
    {"Dier5Click", {"K&urumlar Vergisi (5422)", "İç Genelgeler"}, "İç Genelge", 45, "kvicgn.dan", "KURUMLAR VERGİSİ (5422) - İÇ GENELGELER ", kSameAsHeader, Sorted},
    {"DantayKararlar4Click", {"K&urumlar Vergisi (5422)", "Danıştay Kararları"}, "Danıştay Kararları", 46, "dkarkv.dan", "KURUMLAR VERGİSİ (5422) - DANIŞTAY KARARLARI", "KURUMLAR VERGİSİ KANUNU DANIŞTAY KARARLARI", Sorted},
    {"KanunMaddeleri13Click", {"Kurumlar Vergisi (5520) (Yeni)", "Kanun Maddeleri"}, "Kanun Maddeleri", 501, "kvmdy.dan", "KURUMLAR VERGİSİ (5520) - KANUN MADDELERİ ", "5520 SAYILI KURUMLAR VERGİSİ KANUNU - KANUN MADDELERİ ", Sorted},
    {"BakanlarKuruluKararlar11Click", {"Kurumlar Vergisi (5520) (Yeni)", "Bakanlar Kurulu Kararları"}, "Bakanlar Kurulu Kararları", 502, "kvbky.dan", "KURUMLAR VERGİSİ (5520) - BK KARARLARI ", kSameAsHeader, Descending},
    {"eblier2Click", {"Kurumlar Vergisi (5520) (Yeni)", "Tebliğer"}, "Tebliğler", 503, "kvtby.dan", "KURUMLAR VERGİSİ (5520) - TEBLİĞLER ", kSameAsHeader, Descending},
    {"Sirkler12Click", {"Kurumlar Vergisi (5520) (Yeni)", "Sirküler"}, "Sirküler", 507, "kvsirky.dan", " KURUMLAR VERGİSİ (5520) - SİRKÜLER", "5520 SAYILI KURUMLAR VERGİSİ KANUNU - SİRKÜLER", Descending},
    {"zelgeler10Click", {"Kurumlar Vergisi (5520) (Yeni)", "Özelgeler"}, "Özelgeler", 504, "kvozy.dan", "KURUMLAR VERGİSİ (5520) - ÖZELGELER ", kSameAsHeader, Sorted},
    {"Genelgeler5Click", {"Kurumlar Vergisi (5520) (Yeni)", "İç Genelgeler"}, "İç Genelge", 505, "kvicgny.dan", "KURUMLAR VERGİSİ (5520) - İÇ GENELGELER ", kSameAsHeader, Sorted},
    {"DantayKararlar9Click", {"Kurumlar Vergisi (5520) (Yeni)", "Danıştay Kararları"}, "Danıştay Kararları", 506, "dkarkvy.dan", "KURUMLAR VERGİSİ (5520) - DANIŞTAY KARARLARI", "5520 SAYILI KURUMLAR VERGİSİ KANUNU DANIŞTAY KARARLARI", Sorted},
    {"KanunMaddeleri2Click", {"&Damga Vergisi (488)", "Kanun Maddeleri"}, "Kanun Maddeleri", 51, "dvmd.dan", "DAMGA VERGİSİ KANUNU - KANUN MADDELERİ ", "488 SAYILI DAMGA VERGİSİ KANUNU - KANUN MADDELERİ", Sorted},
    {"BakanlarKuruluKararlar2Click", {"&Damga Vergisi (488)", "Bakanlar Kurulu Kararları"}, "Bakanlar Kurulu Kararları", 52, "dvbk.dan", "DAMGA VERGİSİ - BAKANLAR KURULU KARARLARI ", kSameAsHeader, Descending},
    {"ebliler3Click", {"&Damga Vergisi (488)", "Tebliğler"}, "Tebliğler", 53, "dvtb.dan", "DAMGA VERGİSİ KANUNU - TEBLİĞLER ", kSameAsHeader, Descending},
    {"sirkulerDV", {"&Damga Vergisi (488)", "Sirküler"}, "Sirküler", 57, "dvsirk.dan", " DAMGA VERGİSİ KANUNU-SİRKÜLER", "488 SAYILI DAMGA VERGİSİ KANUNU - SİRKÜLER", Descending},
    {"zelgeler2Click", {"&Damga Vergisi (488)", "Özelgeler"}, "Özelgeler", 54, "dvoz.dan", "DAMGA VERGİSİ KANUNU - ÖZELGELER", kSameAsHeader, Sorted},
    {"Dier2Click", {"&Damga Vergisi (488)", "İç Genelgeler"}, "İç Genelge", 55, "dvicgn.dan", "DAMGA VERGİSİ KANUNU - İÇ GENELGELER", kSameAsHeader, Sorted},
    {"DantayKararlar5Click", {"&Damga Vergisi (488)", "Danıştay Kararları"}, "Danıştay Kararları", 56, "dkardv.dan", " DAMGA VERGİSİ-DANIŞTAY KARARLARI", "DAMGA VERGİSİ KANUNU DANIŞTAY KARARLARI", Sorted},
    {"KanunMaddeleri6Click", {"Amme Alacakl.Tahsili Usulu (6183)", "Kanun Maddeleri"}, "Kanun Maddeleri", 61, "aatuhmd.dan", " AATUHK- MADDELER ", "6183 SAYILI AMME ALACAKLARININ TAHSİLİ USULU- MADDELER ", Sorted},
    {"bakanlarKuruluKararlar6Click", {"Amme Alacakl.Tahsili Usulu (6183)", "Bakanlar Kurulu Kararları"}, "Bakanlar Kurulu Kararları", 62, "aatuhbk.dan", " AMME ALACAKLARININ TAHSİLİ- BAKANLAR KURULU ", kSameAsHeader, Descending},
    {"ebliler6Click", {"Amme Alacakl.Tahsili Usulu (6183)", "Tebliğler"}, "Tebliğler", 63, "aatuhtb.dan", " AMME ALACAKLARININ TAHSİLİ- TEBLİĞLER ", kSameAsHeader, Descending},
    {"sirkulerAATUHK", {"Amme Alacakl.Tahsili Usulu (6183)", "Sirküler"}, "Sirküler", 67, "aatuhksirk.dan", " AATUHK KANUNU-SİRKÜLER", "6183 SAYILI AATUHK KANUNU - SİRKÜLER", Descending},
    {"zelgeler6Click", {"Amme Alacakl.Tahsili Usulu (6183)", "Özelgeler"}, "Özelgeler", 64, "aatuhoz.dan", " AMME ALACAKLARININ TAHSİLİ- ÖZELGELER ", kSameAsHeader, Sorted},
    {"Genelgeler1Click", {"Amme Alacakl.Tahsili Usulu (6183)", "İç Genelgeler"}, "İç Genelge", 65, "aatuhic.dan", " AMME ALACAKLARININ TAHSİLİ- İÇ GENELGELER ", kSameAsHeader, Sorted},
    {"KanunMaddeleri7Click", {"Emlak Vergisi (1319)", "Kanun Maddeleri"}, "Kanun Maddeleri", 71, "evmd.dan", " EMLAK VERGİSİ- KANUN MADDELERİ ", "1319 SAYILI EMLAK VERGİSİ KANUNU- KANUN MADDELERİ ", Sorted},
    {"BakanlarKuruluKararlar7Click", {"Emlak Vergisi (1319)", "Bakanlar Kurulu Kararları"}, "Bakanlar Kurulu Kararları", 72, "evbk.dan", " EMLAK VERGİSİ - BAK.KUR. KARARLARI ", kSameAsHeader, Descending},
    {"ebliler7Click", {"Emlak Vergisi (1319)", "Tebliğler"}, "Tebliğler", 73, "evtb.dan", " EMLAK VERGİSİ KANUNU- TEBLİĞLER ", kSameAsHeader, Descending},
    {"sirkulerEV", {"Emlak Vergisi (1319)", "Sirküler"}, "Sirküler", 77, "evsirk.dan", " EMLAK VERGİSİ KANUNU-SİRKÜLER", "1319 SAYILI EMLAK VERGİSİ KANUNU - SİRKÜLER", Descending},
    {"zelgeler7Click", {"Emlak Vergisi (1319)", "Özelgeler"}, "Özelgeler", 74, "evoz.dan", " EMLAK VERGİSİ KANUNU- ÖZELGELER ", kSameAsHeader, Sorted},
    {"Genelgeler2Click", {"Emlak Vergisi (1319)", "İç Genelgeler"}, "İç Genelge", 75, "evic.dan", " EMLAK VERGİSİ KANUNU- İÇ GENELGELER ", kSameAsHeader, Sorted},
    {"DantayKararlar7Click", {"Emlak Vergisi (1319)", "Danıştay Kararları"}, "Danıştay Kararları", 76, "dkarev.dan", " EV-DANIŞTAY KARARLARI", "EMLAK VERGİSİ KANUNU DANIŞTAY KARARLARI", Sorted},
    {"KanunMaddeleri8Click", {"Motorlu Taşıtlar Vergisi (197)", "Kanun Maddeleri"}, "Kanun Maddeleri", 81, "mtvmd.dan", " MOTORLU TAŞITLAR- KANUN MADDELERİ ", "197 SAYILI MOTORLU TAŞITLAR VERGİSİ KANUNU - KANUN MADDELERİ ", Sorted},
    {"BakanlarKuruluKararlar8Click", {"Motorlu Taşıtlar Vergisi (197)", "Bakanlar Kurulu Kararları"}, "Bakanlar Kurulu Kararları", 82, "mtvbk.dan", " MTV - BAKANLAR KURULU KARARLARI ", kSameAsHeader, Descending},
    {"ebliler8Click", {"Motorlu Taşıtlar Vergisi (197)", "Tebliğler"}, "Tebliğler", 83, "mtvtb.dan", " MOTORLU TAŞITLAR VERGİSİ - TEBLİĞLER ", kSameAsHeader, Descending},
    {"sirkulerMTV", {"Motorlu Taşıtlar Vergisi (197)", "Sirküler"}, "Sirküler", 87, "mtvsirk.dan", " MOTORLU TAŞITLAR VERGİSİ-SİRKÜLER", "197 SAYILI MOTORLU TAŞITLAR VERGİSİ KANUNU - SİRKÜLER", Descending},
    {"zelgeler8Click", {"Motorlu Taşıtlar Vergisi (197)", "Özelgeler"}, "Özelgeler", 84, "mtvoz.dan", " MOTORLU TAŞITLAR VERGİSİ - ÖZELGELER ", kSameAsHeader, Sorted},
    {"Genelgeler3Click", {"Motorlu Taşıtlar Vergisi (197)", "İç Genelgeler"}, "İç Genelge", 85, "mtvic.dan", " MOTORLU TAŞITLAR VERGİSİ - İÇ GENELGELER ", kSameAsHeader, Sorted},
    {"DantayKararlar8Click", {"Motorlu Taşıtlar Vergisi (197)", "Danıştay Kararları"}, "Danıştay Kararları", 86, "dkarmtv.dan", " MTV-DANIŞTAY KARARLARI", "MOTORLU TAŞITLAR VERGİSİ KANUNU DANIŞTAY KARARLARI", Sorted},
    {"KanunMaddeleri10Click", {"Özel Tüketim Vergisi  (4760)", "Kanun Maddeleri"}, "Kanun Maddeleri", 91, "otvmd.dan", " ÖZEL TÜKETİM VERGİSİ - KANUN MADDELERİ ", "4760 SAYILI ÖZEL TÜKETİM VERGİSİ KANUNU- KANUN MADDELERİ ", Sorted},
    {"BakanlarKuruluKararlar9Click", {"Özel Tüketim Vergisi  (4760)", "Bakanlar Kurulu Kararları"}, "Bakanlar Kurulu Kararları", 92, "otvbkk.dan", " ÖTV - BAKANLAR KURULU KARARI ", kSameAsHeader, Descending},
    {"ebliler2Click", {"Özel Tüketim Vergisi  (4760)", "Tebliğler"}, "Tebliğler", 93, "otvtb.dan", " ÖZEL TÜKETİM VERGİSİ - TEBLİĞLER ", kSameAsHeader, Descending},
    {"sirkulerOTV", {"Özel Tüketim Vergisi  (4760)", "Sirküler"}, "Sirküler", 94, "otvsirk.dan", " ÖZEL TÜKETİM VERGİSİ-SİRKÜLER", "4760 SAYILI ÖZEL TÜKETİM VERGİSİ KANUNU - SİRKÜLER", Descending},
    {"KanunMaddeleri12Click", {"Harçlar Kanunu (492)", "Kanun Maddeleri"}, "Kanun Maddeleri", 101, "hkmd.dan", " HARÇLAR KANUNU-MADDELER", "492 SAYILI HARÇLAR KANUNU - KANUN MADDELERİ", Sorted},
    {"BakanlarKuruluKararlar10Click", {"Harçlar Kanunu (492)", "Bakanlar Kurulu Kararları"}, "Bakanlar Kurulu Kararları", 102, "hkbk.dan", " HARÇLAR KANUNU-BKK", "492 SAYILI HARÇLAR KANUNU - BAKANLAR KURULU KARARLARI", Descending},
    {"ebliler9Click", {"Harçlar Kanunu (492)", "Tebliğler"}, "Tebliğler", 103, "hktb.dan", " HARÇLAR KANUNU-TEBLİĞLER", "492 SAYILI HARÇLAR KANUNU - TEBLİĞLER", Descending},
    {"sirkulerHK", {"Harçlar Kanunu (492)", "Sirküler"}, "Sirküler", 108, "hksirk.dan", " HARÇLAR KANUNU-SİRKÜLER", "492 SAYILI HARÇLAR KANUNU - SİRKÜLER", Descending},
    {"zelgeler9Click", {"Harçlar Kanunu (492)", "Özelgeler"}, "Özelgeler", 104, "hkozg.dan", " HARÇLAR KANUNU-ÖZELGELER", "492 SAYILI HARÇLAR KANUNU - ÖZELGELER", Sorted},
    {"Genelgeler4Click", {"Harçlar Kanunu (492)", "İç Genelgeler"}, "İç Genelge", 105, "hkicgn.dan", " HARÇLAR KANUNU-İÇ GENELGELER", "492 SAYILI HARÇLAR KANUNU - İÇ GENELGELER", Sorted},
    {"GenelYaz1Click", {"Harçlar Kanunu (492)", "Genel Yazı"}, "Genel Yazı", 107, "hkgny.dan", " HARÇLAR KANUNU-GENEL YAZI", "492 SAYILI HARÇLAR KANUNU - GENEL YAZI", Sorted},
    {"KanunMaddeleri9Click", {"Danıştay Kanunu (2575)", "Kanun Maddeleri"}, "Kanun Maddeleri", 111, "dkmd.dan", " DANIŞTAY KANUNU - KANUN MADDELERİ ", kSameAsHeader, Sorted},
    {"DeiiklikYapanKanunlar1Click", {"Değişiklik Yapan Kanunlar"}, "Değişiklik Yapan Kanunlar", 120, "degisik.dan", " DEĞİŞİKLİK KANUNLARI ", "KANUNLARDA DEĞİŞİKLİK YAPAN KANUNLAR", Descending},
    {"DierKanunlar1Click", {"Diğer Kanunlar"}, "Diğer Kanunlar", 130, "digkan.dan", "DİĞER KANUNLAR", kSameAsHeader, Sorted},
    {"DierKanunTeblileri1Click", {"Diğer Kanun Tebliğleri"}, "Diğer Kanun Tebliğleri", 600, "digkanteb.dan", "DİĞER KANUNLARIN TEBLİĞLERİ", kSameAsHeader, Sorted},
    {"sirkulerSB", {"Son Baskı"}, "Son Baskı", 308, "sonbaski.dan", " SON MEVZUAT DEĞİŞİKLİKLERİ", "SON MEVZUAT DEĞİŞİKLİKLERİ", Descending},
    {.handler = "Popler1Click", .menuPath = {"Popüler"}, .treeNode = "Popüler", .nodeKey = 700, .archive = "populer.dan", .header = "POPÜLER OLARAK KAYIT EDİLENLER", .status = kSameAsHeader, .order = Descending, .favourites = true},
});
// clang-format on

constexpr auto kCategories = describeAll(Section::Tax, kRows);

} // namespace

// Returns a span over the compile-time descriptor array, which has static storage, so callers can
// keep it; entries stay in kRows order, not key order. In the two-level groups, the Bakanlar
// Kurulu Kararları, Tebliğler and Sirküler rows use Descending and the rest use Sorted. Through
// orderCategoryTitles, Descending first sorts the titles by Turkish collation and then re-sorts
// them descending by CP1254 bytes, with openedRow 0, so "A 1" and "B 2" come back as "B 2", "A 1".
// The favourites row here is Descending and has a one-level menu path, unlike the social window's
// row, which is Sorted and has no menu path.
std::span<const CategoryDescriptor> taxCategories() {
    // No work is done per call: the constant std::array converts implicitly to a span over its
    // elements.
    return kCategories;
}

} // namespace pelvano::content::detail
