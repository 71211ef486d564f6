/*
 * Holds the reference texts that the parse functions read: for each section a row table, a node
 * tree and a walk, plus one shared update list. Each text is a raw string that starts and ends
 * with a newline, so the first and last split pieces are empty and skipped. Quoted texts are taken
 * verbatim, so leading and trailing spaces inside quotes are part of the expected values, and a
 * quoted text may not contain a double quote. Row cells are separated by '|', tree nodes are a
 * quoted text followed by a number, and archive names sit between backticks.
 */
#include "content/test_catalogue_reference.h"

namespace pelvano::content::reference {

// Tax rows have eight cells: submenu, menu item, handler, tree node with its bracketed key,
// archive, header, status and list order. With no ninth cell, every row keeps
// SaveButtonEffect::Unchanged and readOnly false. A status of = header copies the header, so the
// 213 Bakanlar Kurulu row expects both to be "VERGİ USUL KANUNU - BAKANLAR KURULU KARARLARI" and
// order Descending. Rows with submenu — list the item under "&Tüm Mevzuat         ", which rowOf
// strips, so "Son Baskı" gets the path [Son Baskı]. The Popüler row gives [Popüler] with
// favourites true. The menu and node cells are read separately and need not share wording.
const char* const kTaxRows = R"table(
| "&Vergi Usul Kanunu (213)" | "Kanun Maddeleri" | `KanunMaddeleri1Click` | "Kanun Maddeleri" [1] | "vukmd.dan" | "VERGİ USUL KANUNU - KANUN MADDELERİ" | "213 SAYILI VERGİ USUL KANUNU - KANUN MADDELERİ" | sorted |
| "&Vergi Usul Kanunu (213)" | "Bakanlar Kurulu Kararları" | `BakanlarKuruluKararlar1Click` | "Bakanlar Kurulu Kararları" [2] | "vukbk.dan" | "VERGİ USUL KANUNU - BAKANLAR KURULU KARARLARI" | = header | descending |
| "&Vergi Usul Kanunu (213)" | "Tebliğler" | `ebliler1Click` | "Tebliğler" [3] | "vuktb.dan" | "VERGİ USUL KANUNU - TEBLİĞLER" | = header | descending |
| "&Vergi Usul Kanunu (213)" | "Sirküler" | `sirkulerVUK` | "Sirküler" [9] | "vuksirk.dan" | " VERGİ USUL KANUNU-SİRKÜLER" | "213 SAYILI VERGİ USUL KANUNU - SİRKÜLER" | descending |
| "&Vergi Usul Kanunu (213)" | "Özelgeler" | `zelgeler1Click` | "Özelgeler" [4] | "vukoz.dan" | "VERGİ USUL KANUNU - ÖZELGELER" | = header | sorted |
| "&Vergi Usul Kanunu (213)" | "İç Genelge" | `Dier1Click` | "İç Genelge" [5] | "vukicgn.dan" | "VERGİ USUL KANUNU - İÇ GENELGELER" | = header | sorted |
| "&Vergi Usul Kanunu (213)" | "Yönetmelik" | `Ynetmelik1Click` | "Yönetmelik" [6] | "vukyn.dan" | "VERGİ USUL KANUNU - YÖNETMELİKLER" | = header | sorted |
| "&Vergi Usul Kanunu (213)" | "Genel" | `Genel1Click` | "Genel" [7] | "vukgn.dan" | "VERGİ USUL KANUNU - GENEL " | = header | sorted |
| "&Vergi Usul Kanunu (213)" | "Danıştay Kararları" | `DantayKararlar1Click` | "Danıştay Kararları" [8] | "dkarvuk.dan" | " VERGİ USUL-DANIŞTAY KARARLARI" | "VERGİ USUL KANUNU DANIŞTAY KARARLARI" | sorted |
| "&Katma Değer Vergisi (3065)" | "Kanun Maddeleri" | `KanunMaddeleri3Click` | "Kanun Maddeleri" [11] | "kdvmd.dan" | "KATMA DEĞER VERGİSİ KANUNU - MADDELER " | "3065 SAYILI KATMA DEĞER VERGİSİ KANUNU - MADDELER " | sorted |
| "&Katma Değer Vergisi (3065)" | "Bakanlar Kurulu Kararları" | `BakanlarKuruluKararlar3Click` | "Bakanlar Kurulu Kararları" [12] | "kdvbk.dan" | "KDV KANUNU - BAKANLAR KURULU KARARI " | = header | descending |
| "&Katma Değer Vergisi (3065)" | "Tebliğler" | `ebliler4Click` | "Tebliğler" [13] | "kdvtb.dan" | "KATMA DEĞER VERGİSİ KANUNU - TEBLİĞLER " | = header | descending |
| "&Katma Değer Vergisi (3065)" | "Sirküler" | `sirkulerKDV` | "Sirküler" [17] | "kdvsirk.dan" | " KATMA DEĞER VERGİSİ KANUNU-SİRKÜLER" | "3065 SAYILI KATMA DEĞER VERGİSİ KANUNU - SİRKÜLER" | descending |
| "&Katma Değer Vergisi (3065)" | "Özelgeler" | `zelgeler3Click` | "Özelgeler" [14] | "kdvoz.dan" | "KATMA DEĞER VERGİSİ KANUNU - ÖZELGELER " | = header | sorted |
| "&Katma Değer Vergisi (3065)" | "İç Genelge" | `Dier3Click` | "İç Genelge" [15] | "kdvicgn.dan" | "KATMA DEĞER VERGİSİ KANUNU - İÇ GENELGELER " | = header | sorted |
| "&Katma Değer Vergisi (3065)" | "Danıştay Kararları" | `DantayKararlar2Click` | "Danıştay Kararları" [16] | "dkarkdv.dan" | " KDV-DANIŞTAY KARARLARI" | "KATMA DEĞER VERGİSİ KANUNU DANIŞTAY KARARLARI" | sorted |
| "Ödeme Kaydedici Cihaz (3100)" | "Kanun Maddeleri" | `KanunMaddeleri11Click` | "Kanun Maddeleri" [21] | "okcmd.dan" | " ÖDEME KAYDEDİCİ CİHAZ " | "3100 SAYILI OKC KANUNU" | sorted |
| "Ödeme Kaydedici Cihaz (3100)" | "Tebliğiler" | `ebliiler1Click` | "Tebliğler" [22] | "okctb.dan" | " ÖDEME KAYDEDİCİ CİHAZ-TEBLİĞ" | "3100 SAYILI OKC KANUN TEBLİĞLERİ" | descending |
| "Ödeme Kaydedici Cihaz (3100)" | "Sirküler" | `sirkulerOKC` | "Sirküler" [24] | "okcsirk.dan" | " 3100 SAYILI OKC KANUNU-SİRKÜLER" | "3100 SAYILI OKC KANUNU - SİRKÜLER" | descending |
| "Ödeme Kaydedici Cihaz (3100)" | "Danıştay Kararları" | `DantayKararlar6Click` | "Danıştay Kararları" [23] | "dkarokc.dan" | " OKC-DANIŞTAY KARARLARI" | "3100 SAYILI KANUN DANIŞTAY KARARLARI" | sorted |
| "&Gelir Vergisi (193)" | "Kanun Maddeleri" | `KanunMaddeleri4Click` | "Kanun Maddeleri" [31] | "gvmd.dan" | "GELİR VERGİSİ KANUNU - KANUN MADDELERİ " | "193 SAYILI GELİR VERGİSİ KANUNU - KANUN MADDELERİ " | sorted |
| "&Gelir Vergisi (193)" | "Bakanlar Kurulu Kararları" | `BakanlarKuruluKararlar4Click` | "Bakanlar Kurulu Kararları" [32] | "gvbk.dan" | "GELİR VERGİSİ - BAKANLAR KURULU KARARLARI " | = header | descending |
| "&Gelir Vergisi (193)" | "Tebliğler" | `ebliler5Click` | "Tebliğler" [33] | "gvtb.dan" | "GELİR VERGİSİ KANUNU - TEBLİĞLER " | = header | descending |
| "&Gelir Vergisi (193)" | "Sirküler" | `sirkulerGV` | "Sirküler" [37] | "gvsirk.dan" | " GELİR VERGİSİ KANUNU-SİRKÜLER" | "193 SAYILI GELİR VERGİSİ KANUNU - SİRKÜLER" | descending |
| "&Gelir Vergisi (193)" | "Özelgeler" | `zelgeler4Click` | "Özelgeler" [34] | "gvoz.dan" | "GELİR VERGİSİ KANUNU - ÖZELGELER " | = header | sorted |
| "&Gelir Vergisi (193)" | "İç Genelgeler" | `Dier4Click` | "İç Genelge" [35] | "gvicgn.dan" | "GELİR VERGİSİ KANUNU - İÇ GENELGELER " | = header | sorted |
| "&Gelir Vergisi (193)" | "Danıştay Kararları" | `DantayKararlar3Click` | "Danıştay Kararları" [36] | "dkargv.dan" | " GELİR VERGİSİ-DANIŞTAY KARARLARI" | "GELİR VERGİSİ KANUNU DANIŞTAY KARARLARI" | sorted |
| "K&urumlar Vergisi (5422)" | "Kanun Maddeleri" | `KanunMaddeleri5Click` | "Kanun Maddeleri" [41] | "kvmd.dan" | "KURUMLAR VERGİSİ (5422) - KANUN MADDELERİ " | "5422 SAYILI KURUMLAR VERGİSİ KANUNU - KANUN MADDELERİ " | sorted |
| "K&urumlar Vergisi (5422)" | "Bakanlar Kurulu Kararları" | `BakanlarKuruluKararlar5Click` | "Bakanlar Kurulu Kararları" [42] | "kvbk.dan" | "KURUMLAR VERGİSİ (5422) - BK KARARLARI " | = header | descending |
| "K&urumlar Vergisi (5422)" | "Tebliğer" | `eblier1Click` | "Tebliğler" [43] | "kvtb.dan" | "KURUMLAR VERGİSİ (5422) - TEBLİĞLER " | = header | descending |
| "K&urumlar Vergisi (5422)" | "Sirküler" | `sirkulerKV` | "Sirküler" [47] | "kvsirk.dan" | " KURUMLAR VERGİSİ (5422) - SİRKÜLER" | "5422 SAYILI KURUMLAR VERGİSİ KANUNU - SİRKÜLER" | descending |
| "K&urumlar Vergisi (5422)" | "Özelgeler" | `zelgeler5Click` | "Özelgeler" [44] | "kvoz.dan" | "KURUMLAR VERGİSİ (5422) - ÖZELGELER " | = header | sorted |
| "K&urumlar Vergisi (5422)" | "İç Genelgeler" | `Dier5Click` | "İç Genelge" [45] | "kvicgn.dan" | "KURUMLAR VERGİSİ (5422) - İÇ GENELGELER " | = header | sorted |
| "K&urumlar Vergisi (5422)" | "Danıştay Kararları" | `DantayKararlar4Click` | "Danıştay Kararları" [46] | "dkarkv.dan" | "KURUMLAR VERGİSİ (5422) - DANIŞTAY KARARLARI" | "KURUMLAR VERGİSİ KANUNU DANIŞTAY KARARLARI" | sorted |
| "Kurumlar Vergisi (5520) (Yeni)" | "Kanun Maddeleri" | `KanunMaddeleri13Click` | "Kanun Maddeleri" [501] | "kvmdy.dan" | "KURUMLAR VERGİSİ (5520) - KANUN MADDELERİ " | "5520 SAYILI KURUMLAR VERGİSİ KANUNU - KANUN MADDELERİ " | sorted |
| "Kurumlar Vergisi (5520) (Yeni)" | "Bakanlar Kurulu Kararları" | `BakanlarKuruluKararlar11Click` | "Bakanlar Kurulu Kararları" [502] | "kvbky.dan" | "KURUMLAR VERGİSİ (5520) - BK KARARLARI " | = header | descending |
| "Kurumlar Vergisi (5520) (Yeni)" | "Tebliğer" | `eblier2Click` | "Tebliğler" [503] | "kvtby.dan" | "KURUMLAR VERGİSİ (5520) - TEBLİĞLER " | = header | descending |
| "Kurumlar Vergisi (5520) (Yeni)" | "Sirküler" | `Sirkler12Click` | "Sirküler" [507] | "kvsirky.dan" | " KURUMLAR VERGİSİ (5520) - SİRKÜLER" | "5520 SAYILI KURUMLAR VERGİSİ KANUNU - SİRKÜLER" | descending |
| "Kurumlar Vergisi (5520) (Yeni)" | "Özelgeler" | `zelgeler10Click` | "Özelgeler" [504] | "kvozy.dan" | "KURUMLAR VERGİSİ (5520) - ÖZELGELER " | = header | sorted |
| "Kurumlar Vergisi (5520) (Yeni)" | "İç Genelgeler" | `Genelgeler5Click` | "İç Genelge" [505] | "kvicgny.dan" | "KURUMLAR VERGİSİ (5520) - İÇ GENELGELER " | = header | sorted |
| "Kurumlar Vergisi (5520) (Yeni)" | "Danıştay Kararları" | `DantayKararlar9Click` | "Danıştay Kararları" [506] | "dkarkvy.dan" | "KURUMLAR VERGİSİ (5520) - DANIŞTAY KARARLARI" | "5520 SAYILI KURUMLAR VERGİSİ KANUNU DANIŞTAY KARARLARI" | sorted |
| "&Damga Vergisi (488)" | "Kanun Maddeleri" | `KanunMaddeleri2Click` | "Kanun Maddeleri" [51] | "dvmd.dan" | "DAMGA VERGİSİ KANUNU - KANUN MADDELERİ " | "488 SAYILI DAMGA VERGİSİ KANUNU - KANUN MADDELERİ" | sorted |
| "&Damga Vergisi (488)" | "Bakanlar Kurulu Kararları" | `BakanlarKuruluKararlar2Click` | "Bakanlar Kurulu Kararları" [52] | "dvbk.dan" | "DAMGA VERGİSİ - BAKANLAR KURULU KARARLARI " | = header | descending |
| "&Damga Vergisi (488)" | "Tebliğler" | `ebliler3Click` | "Tebliğler" [53] | "dvtb.dan" | "DAMGA VERGİSİ KANUNU - TEBLİĞLER " | = header | descending |
| "&Damga Vergisi (488)" | "Sirküler" | `sirkulerDV` | "Sirküler" [57] | "dvsirk.dan" | " DAMGA VERGİSİ KANUNU-SİRKÜLER" | "488 SAYILI DAMGA VERGİSİ KANUNU - SİRKÜLER" | descending |
| "&Damga Vergisi (488)" | "Özelgeler" | `zelgeler2Click` | "Özelgeler" [54] | "dvoz.dan" | "DAMGA VERGİSİ KANUNU - ÖZELGELER" | = header | sorted |
| "&Damga Vergisi (488)" | "İç Genelgeler" | `Dier2Click` | "İç Genelge" [55] | "dvicgn.dan" | "DAMGA VERGİSİ KANUNU - İÇ GENELGELER" | = header | sorted |
| "&Damga Vergisi (488)" | "Danıştay Kararları" | `DantayKararlar5Click` | "Danıştay Kararları" [56] | "dkardv.dan" | " DAMGA VERGİSİ-DANIŞTAY KARARLARI" | "DAMGA VERGİSİ KANUNU DANIŞTAY KARARLARI" | sorted |
| "Amme Alacakl.Tahsili Usulu (6183)" | "Kanun Maddeleri" | `KanunMaddeleri6Click` | "Kanun Maddeleri" [61] | "aatuhmd.dan" | " AATUHK- MADDELER " | "6183 SAYILI AMME ALACAKLARININ TAHSİLİ USULU- MADDELER " | sorted |
| "Amme Alacakl.Tahsili Usulu (6183)" | "Bakanlar Kurulu Kararları" | `bakanlarKuruluKararlar6Click` | "Bakanlar Kurulu Kararları" [62] | "aatuhbk.dan" | " AMME ALACAKLARININ TAHSİLİ- BAKANLAR KURULU " | = header | descending |
| "Amme Alacakl.Tahsili Usulu (6183)" | "Tebliğler" | `ebliler6Click` | "Tebliğler" [63] | "aatuhtb.dan" | " AMME ALACAKLARININ TAHSİLİ- TEBLİĞLER " | = header | descending |
| "Amme Alacakl.Tahsili Usulu (6183)" | "Sirküler" | `sirkulerAATUHK` | "Sirküler" [67] | "aatuhksirk.dan" | " AATUHK KANUNU-SİRKÜLER" | "6183 SAYILI AATUHK KANUNU - SİRKÜLER" | descending |
| "Amme Alacakl.Tahsili Usulu (6183)" | "Özelgeler" | `zelgeler6Click` | "Özelgeler" [64] | "aatuhoz.dan" | " AMME ALACAKLARININ TAHSİLİ- ÖZELGELER " | = header | sorted |
| "Amme Alacakl.Tahsili Usulu (6183)" | "İç Genelgeler" | `Genelgeler1Click` | "İç Genelge" [65] | "aatuhic.dan" | " AMME ALACAKLARININ TAHSİLİ- İÇ GENELGELER " | = header | sorted |
| "Emlak Vergisi (1319)" | "Kanun Maddeleri" | `KanunMaddeleri7Click` | "Kanun Maddeleri" [71] | "evmd.dan" | " EMLAK VERGİSİ- KANUN MADDELERİ " | "1319 SAYILI EMLAK VERGİSİ KANUNU- KANUN MADDELERİ " | sorted |
| "Emlak Vergisi (1319)" | "Bakanlar Kurulu Kararları" | `BakanlarKuruluKararlar7Click` | "Bakanlar Kurulu Kararları" [72] | "evbk.dan" | " EMLAK VERGİSİ - BAK.KUR. KARARLARI " | = header | descending |
| "Emlak Vergisi (1319)" | "Tebliğler" | `ebliler7Click` | "Tebliğler" [73] | "evtb.dan" | " EMLAK VERGİSİ KANUNU- TEBLİĞLER " | = header | descending |
| "Emlak Vergisi (1319)" | "Sirküler" | `sirkulerEV` | "Sirküler" [77] | "evsirk.dan" | " EMLAK VERGİSİ KANUNU-SİRKÜLER" | "1319 SAYILI EMLAK VERGİSİ KANUNU - SİRKÜLER" | descending |
| "Emlak Vergisi (1319)" | "Özelgeler" | `zelgeler7Click` | "Özelgeler" [74] | "evoz.dan" | " EMLAK VERGİSİ KANUNU- ÖZELGELER " | = header | sorted |
| "Emlak Vergisi (1319)" | "İç Genelgeler" | `Genelgeler2Click` | "İç Genelge" [75] | "evic.dan" | " EMLAK VERGİSİ KANUNU- İÇ GENELGELER " | = header | sorted |
| "Emlak Vergisi (1319)" | "Danıştay Kararları" | `DantayKararlar7Click` | "Danıştay Kararları" [76] | "dkarev.dan" | " EV-DANIŞTAY KARARLARI" | "EMLAK VERGİSİ KANUNU DANIŞTAY KARARLARI" | sorted |
| "Motorlu Taşıtlar Vergisi (197)" | "Kanun Maddeleri" | `KanunMaddeleri8Click` | "Kanun Maddeleri" [81] | "mtvmd.dan" | " MOTORLU TAŞITLAR- KANUN MADDELERİ " | "197 SAYILI MOTORLU TAŞITLAR VERGİSİ KANUNU - KANUN MADDELERİ " | sorted |
| "Motorlu Taşıtlar Vergisi (197)" | "Bakanlar Kurulu Kararları" | `BakanlarKuruluKararlar8Click` | "Bakanlar Kurulu Kararları" [82] | "mtvbk.dan" | " MTV - BAKANLAR KURULU KARARLARI " | = header | descending |
| "Motorlu Taşıtlar Vergisi (197)" | "Tebliğler" | `ebliler8Click` | "Tebliğler" [83] | "mtvtb.dan" | " MOTORLU TAŞITLAR VERGİSİ - TEBLİĞLER " | = header | descending |
| "Motorlu Taşıtlar Vergisi (197)" | "Sirküler" | `sirkulerMTV` | "Sirküler" [87] | "mtvsirk.dan" | " MOTORLU TAŞITLAR VERGİSİ-SİRKÜLER" | "197 SAYILI MOTORLU TAŞITLAR VERGİSİ KANUNU - SİRKÜLER" | descending |
| "Motorlu Taşıtlar Vergisi (197)" | "Özelgeler" | `zelgeler8Click` | "Özelgeler" [84] | "mtvoz.dan" | " MOTORLU TAŞITLAR VERGİSİ - ÖZELGELER " | = header | sorted |
| "Motorlu Taşıtlar Vergisi (197)" | "İç Genelgeler" | `Genelgeler3Click` | "İç Genelge" [85] | "mtvic.dan" | " MOTORLU TAŞITLAR VERGİSİ - İÇ GENELGELER " | = header | sorted |
| "Motorlu Taşıtlar Vergisi (197)" | "Danıştay Kararları" | `DantayKararlar8Click` | "Danıştay Kararları" [86] | "dkarmtv.dan" | " MTV-DANIŞTAY KARARLARI" | "MOTORLU TAŞITLAR VERGİSİ KANUNU DANIŞTAY KARARLARI" | sorted |
| "Özel Tüketim Vergisi  (4760)" | "Kanun Maddeleri" | `KanunMaddeleri10Click` | "Kanun Maddeleri" [91] | "otvmd.dan" | " ÖZEL TÜKETİM VERGİSİ - KANUN MADDELERİ " | "4760 SAYILI ÖZEL TÜKETİM VERGİSİ KANUNU- KANUN MADDELERİ " | sorted |
| "Özel Tüketim Vergisi  (4760)" | "Bakanlar Kurulu Kararları" | `BakanlarKuruluKararlar9Click` | "Bakanlar Kurulu Kararları" [92] | "otvbkk.dan" | " ÖTV - BAKANLAR KURULU KARARI " | = header | descending |
| "Özel Tüketim Vergisi  (4760)" | "Tebliğler" | `ebliler2Click` | "Tebliğler" [93] | "otvtb.dan" | " ÖZEL TÜKETİM VERGİSİ - TEBLİĞLER " | = header | descending |
| "Özel Tüketim Vergisi  (4760)" | "Sirküler" | `sirkulerOTV` | "Sirküler" [94] | "otvsirk.dan" | " ÖZEL TÜKETİM VERGİSİ-SİRKÜLER" | "4760 SAYILI ÖZEL TÜKETİM VERGİSİ KANUNU - SİRKÜLER" | descending |
| "Harçlar Kanunu (492)" | "Kanun Maddeleri" | `KanunMaddeleri12Click` | "Kanun Maddeleri" [101] | "hkmd.dan" | " HARÇLAR KANUNU-MADDELER" | "492 SAYILI HARÇLAR KANUNU - KANUN MADDELERİ" | sorted |
| "Harçlar Kanunu (492)" | "Bakanlar Kurulu Kararları" | `BakanlarKuruluKararlar10Click` | "Bakanlar Kurulu Kararları" [102] | "hkbk.dan" | " HARÇLAR KANUNU-BKK" | "492 SAYILI HARÇLAR KANUNU - BAKANLAR KURULU KARARLARI" | descending |
| "Harçlar Kanunu (492)" | "Tebliğler" | `ebliler9Click` | "Tebliğler" [103] | "hktb.dan" | " HARÇLAR KANUNU-TEBLİĞLER" | "492 SAYILI HARÇLAR KANUNU - TEBLİĞLER" | descending |
| "Harçlar Kanunu (492)" | "Sirküler" | `sirkulerHK` | "Sirküler" [108] | "hksirk.dan" | " HARÇLAR KANUNU-SİRKÜLER" | "492 SAYILI HARÇLAR KANUNU - SİRKÜLER" | descending |
| "Harçlar Kanunu (492)" | "Özelgeler" | `zelgeler9Click` | "Özelgeler" [104] | "hkozg.dan" | " HARÇLAR KANUNU-ÖZELGELER" | "492 SAYILI HARÇLAR KANUNU - ÖZELGELER" | sorted |
| "Harçlar Kanunu (492)" | "İç Genelgeler" | `Genelgeler4Click` | "İç Genelge" [105] | "hkicgn.dan" | " HARÇLAR KANUNU-İÇ GENELGELER" | "492 SAYILI HARÇLAR KANUNU - İÇ GENELGELER" | sorted |
| "Harçlar Kanunu (492)" | "Genel Yazı" | `GenelYaz1Click` | "Genel Yazı" [107] | "hkgny.dan" | " HARÇLAR KANUNU-GENEL YAZI" | "492 SAYILI HARÇLAR KANUNU - GENEL YAZI" | sorted |
| "Danıştay Kanunu (2575)" | "Kanun Maddeleri" | `KanunMaddeleri9Click` | "Kanun Maddeleri" [111] | "dkmd.dan" | " DANIŞTAY KANUNU - KANUN MADDELERİ " | = header | sorted |
| — | "&Tüm Mevzuat         " > "Değişiklik Yapan Kanunlar" | `DeiiklikYapanKanunlar1Click` | "Değişiklik Yapan Kanunlar" [120] | "degisik.dan" | " DEĞİŞİKLİK KANUNLARI " | "KANUNLARDA DEĞİŞİKLİK YAPAN KANUNLAR" | descending |
| — | "&Tüm Mevzuat         " > "Diğer Kanunlar" | `DierKanunlar1Click` | "Diğer Kanunlar" [130] | "digkan.dan" | "DİĞER KANUNLAR" | = header | sorted |
| — | "&Tüm Mevzuat         " > "Diğer Kanun Tebliğleri" | `DierKanunTeblileri1Click` | "Diğer Kanun Tebliğleri" [600] | "digkanteb.dan" | "DİĞER KANUNLARIN TEBLİĞLERİ" | = header | sorted |
| — | "&Tüm Mevzuat         " > "Son Baskı" | `sirkulerSB` | "Son Baskı" [308] | "sonbaski.dan" | " SON MEVZUAT DEĞİŞİKLİKLERİ" | "SON MEVZUAT DEĞİŞİKLİKLERİ" | descending |
| — | "Popüler"; favourites menu (`Poplerlemler1`) > "Göster" | `Popler1Click` | "Popüler" [700] | "populer.dan" | "POPÜLER OLARAK KAYIT EDİLENLER" | = header | descending |
)table";

// Company law rows have no submenu cell, so each path is the single quoted item. An eighth cell of
// yes or no sets readOnly: "Türk Ticaret Kanunu" gives readOnly true and "Anonim Şirketler" false.
// Neither word is enabled or disabled, so saveButton stays Unchanged for every row. Headers keep
// their trailing space, as in "ANONİM ŞİRKET ". The Popüler row's menu cell splits at ';' into
// [Popüler] with favourites true. Its archive is populerS.dan, and its = header status copies
// "POPÜLER OLARAK KAYIT EDİLENLER".
const char* const kCompanyLawRows = R"table(
| "Anonim Şirketler" | `Anonimirketler1Click` | "Anonim Şirketler" [1] | "as.dan" | "ANONİM ŞİRKET " | "ANONİM ŞİRKET İŞLEMLERİ" | sorted | no |
| "Limited Şirketler" | `Limitedirketler1Click` | "Limited Şirketler" [2] | "ltd.dan" | "LİMİTED ŞİRKET " | "LİMİTED ŞİRKET İŞLEMLERİ" | sorted | no |
| "Türk Ticaret Kanunu" | `rkTicaretKanunu1Click` | "Türk Ticaret Kanunu" [3] | "ttk.dan" | "TÜRK TİCARET KANUNU " | "TÜRK TİCARET KANUNU MADDELERİ" | sorted | yes |
| "TTK Danıştay Kararları" | `rkTicaretDantayKararlar1Click` | "TTK Danıştay Kararları" [4] | "dkarttk.dan" | "TTK-DANIŞTAY KARARLARI " | "TÜRK TİCARET KANUNU -DANIŞTAY KARARLARI" | sorted | yes |
| "Kooperatifler" | `Kooperatifler1Click` | "Kooperatifler" [5] | "koop.dan" | "KOOPERATİF İŞLEMLERİ " | "KOOPERATİF İŞLEMLERİ" | sorted | no |
| "Kooperatif Kanunu" | `KooperatifKanunu1Click` | "Kooperatif Kanunu" [6] | "koopmd.dan" | "KOOPERATİF KANUNU " | "KOOPERATİF KANUNU MADDELERİ" | sorted | yes |
| "Kollektif Şirket" | `Kollektifirket1Click` | "Kollektif Şirket" [7] | "koll.dan" | "KOLLEKTİF ŞİRKETLER " | "KOLLEKTİF ŞİRKETLER HAKKINDA BİLGİ" | sorted | yes |
| "Komandit Şirket" | `Komanditirket1Click` | "Komandit Şirket" [8] | "kom.dan" | "KOMANDİT ŞİRKETLER " | "KOMANDİT ŞİRKETLER HAKKINDA BİLGİ" | sorted | yes |
| "Adi Ortaklık" | `AdiOrtaklk1Click` | "Adi Ortaklık" [9] | "adi.dan" | "ŞAHIS ŞİRKETLERİ " | "ŞAHIS ŞİRKETLERİ HAKKINDA BİLGİ" | sorted | yes |
| "Şahıs İşletmeleri" | `ahsiletmeleri1Click` | "Şahıs İşletmeleri" [10] | "sah.dan" | "ŞAHIS İŞLETMELERİ " | "ŞAHIS İŞLETMELERİ HAKKINDA BİLGİ" | sorted | yes |
| "Dernekler" | `Dernekler1Click` | "Dernekler" [11] | "der.dan" | "DERNEKLER " | "DERNEKLER HAKKINDA BİLGİ" | sorted | no |
| "Serbest Bölgeler" | `SerbestBlgeler1Click` | "Serbest Bölgeler" [12] | "serbol.dan" | "SERBEST BÖLGELER " | "SERBEST BÖLGELER HAKKINDA BİLGİ" | sorted | yes |
| "Popüler"; favourites menu (`Poplerlemler1`) > "Göster" | `Popler1Click` | "Popüler" [700] | "populerS.dan" | "POPÜLER OLARAK KAYIT EDİLENLER" | = header | sorted | no |
)table";

// Social security rows carry seven cells and no extra one, so saveButton and readOnly keep their
// defaults. Menu cells join quoted names with >, which quoted() ignores, giving two-entry paths
// such as [Sosyal Sigortalar Kurumu, SSK Kanunu]. "İş Kanunu " keeps its trailing space in the
// path. The dkarssk.dan row's order text must match orderOf's string exactly to map to
// ListOrder::OpenFirstThenDescending; any other wording would fall back to Sorted. The last row
// has no category item before favourites menu, so its path is empty and favourites is true, with
// node "Popüler" [700].
const char* const kSocialSecurityRows = R"table(
| "Sosyal Sigortalar ve Genel Sağlık Sigortası Kanunu" > "Kanun Maddeleri (5510)" | `KanunMaddeleri55101Click` | "Kanun Maddeleri (5510)" [81] | "sgkmd.dan" | "SSGSK - KANUN MADDELERİ" | "SOSYAL SİGORTALAR VE GENEL SAĞLIK SİGORTASI KANUNU" | sorted |
| "Sosyal Sigortalar ve Genel Sağlık Sigortası Kanunu" > "SG Kanunu Maddeleri (5502)" | `SGKanunuMaddeleri55021Click` | "SG Kurumu Kanun Maddeleri (5502)" [82] | "sgkurkmd.dan" | "SG Kurumu - KANUN MADDELERİ" | "SOSYAL GÜVENLİK KURUMU-KANUN MADDELERİ " | sorted |
| "Sosyal Sigortalar ve Genel Sağlık Sigortası Kanunu" > "Tebliğler" | `ebliler1Click` | "Tebliğler" [83] | "sgkteblig.dan" | "SS VE GENEL SAĞLIK SİGORTASI - TEBLİĞLER" | "SS VE GENEL SAĞLIK SİGORTASI - TEBLİĞLER " | descending |
| "Sosyal Sigortalar ve Genel Sağlık Sigortası Kanunu" > "Genelgeler" | `Genelgeler1Click` | "Genelgeler" [84] | "sgkgenelge.dan" | "SS VE GENEL SAĞLIK SİGORTASI - GENELGELER" | "SS VE GENEL SAĞLIK SİGORTASI - GENELGELER " | descending |
| "Sosyal Sigortalar Kurumu" > "SSK Kanunu" | `SSKKanunu1Click` | "SSK Kanunu (506)" [1] | "sskmd.dan" | "SSK -KANUN MADDELERİ" | "SOSYAL SİGORTALAR-KANUN MADDELERİ " | sorted |
| "Sosyal Sigortalar Kurumu" > "SSK Genelgeleri" | `SSKGenelgeleri1Click` | "SSK Genelgeleri" [2] | "sskgen.dan" | "SSK-GENELGELERİ " | = header | descending |
| "Sosyal Sigortalar Kurumu" > "SSK Genel" | `SSKGenel1Click` | "SSK Genel Bilgiler" [3] | "sskgn.dan" | "SSK-GENEL BİLGİLER " | = header | sorted |
| "Sosyal Sigortalar Kurumu" > "SSK Evrak" | `SSKEvrak1Click` | "SKK İle İlgili Evraklar" [5] | "sskevrak.dan" | "SSK-EVRAK ÖRNEKLERİ " | = header | sorted |
| "Sosyal Sigortalar Kurumu" > "Sosyal Güvenlik Anlaşmaları" | `SosyalGvenlikAnlamalar1Click` | "SSK Sosyal Güvenlik Anlaşmaları" [4] | "sskan.dan" | "SSK-SOS.GÜV.ANLAŞMALARI" | "SSK-SOSYAL GÜVENLİK ANLAŞMALARI" | sorted |
| "Sosyal Sigortalar Kurumu" > "Danıştay Kararları" | `DantayKararlar1Click` | "SSK Danıştay Kararları" [6] | "dkarssk.dan" | "SSK-DANIŞTAY KARARLARI " | = header | descending, first entry opened before reordering |
| "Bağ Kur" > "Bag-Kur Kanun" | `KanunMaddeleri1Click` | "Bağ-Kur Kanunu (1479)" [11] | "bagkurmd.dan" | "BAĞ-KUR-KANUN MADDELERİ" | "BAĞ-KUR-KANUN MADDELERİ " | sorted |
| "Bağ Kur" > "Bag-Kur Genel" | `Genel1Click` | "Bağ-Kur Genel Bilgiler" [12] | "baggn.dan" | "BAĞ-KUR-GENEL BİLGİLER " | "BAĞ-KUR-GENEL BİLGİLER" | descending |
| "İş Kanunu " > "Kanun Maddeleri (1475)" | `KanunMaddeleri2Click` | "İş Kanunu Maddeler (1475)" [21] | "ismd.dan" | "İŞ KANUNU -KANUN MADDELERİ" | "1475 SAYILI İŞ KANUNU -KANUN MADDELERİ" | sorted |
| "İş Kanunu " > "Danıştay Kararları" | `DantayKararlar2Click` | "İş Kanunu Danıştay Kararları" [23] | "dkaris.dan" | "İŞ KANUNU-DANIŞTAY KARARL." | "İŞ KANUNU-DANIŞTAY KARARLARI " | descending |
| "İş Kanunu " > "Yeni İş Kanunu (4857)" | `YeniKanunu48571Click` | "İş Kanunu Maddeler (4857)" [22] | "isymd.dan" | "YENİ İŞ KANUNU -MADDELERİ " | "4857 SAYILI YENİ İŞ KANUNU -KANUN MADDELERİ" | sorted |
| "İşsizlik Kanunu" > "Kanun Maddeleri" | `KanunMaddeleri3Click` | "İşsizlik Kanunu (4447)" [30] | "issmd.dan" | "İŞSİZLİK KANUNU-MADDELER " | "4447 SAYILI İŞSİZLİK KANUNU-KANUN MADDELERİ " | sorted |
| "İnsan Kaynakları" | `nsanKaynaklar1Click` | "İnsan Kaynakları Evrakları" [40] | "ikevr.dan" | "İNSAN KAYNAKLARI " | "İNSAN KAYNAKLARI EVRAKLARI" | sorted |
| favourites menu (`Poplerlemler1`) > "Göster" | `Gster1Click` | "Popüler" [700] | "populerSs.dan" | "POPÜLER OLARAK KAYIT EDİLENLER" | = header | sorted |
)table";

// Accountancy rows end with an eighth cell read as a save-button effect: enabled gives Enable,
// disabled gives Disable, and unchanged falls through to Unchanged. No row says yes, so readOnly
// is false throughout. Paths can have three entries, as in [Mali Müşavir Mevzuatı, Mecburi Meslek
// Kararları, Ortaklık Bürosu]. Status texts containing slashes, dots and digits parse as they are,
// because only '|' splits cells and only double quotes bound the text. Every row here has order
// sorted. The favourites row has an empty path, favourites true and archive populerM.dan.
const char* const kAccountancyRows = R"table(
| "Mali Müşavir Mevzuatı" > "3568 Nolu Kanun Maddeleri" | `evikUygulamaTebli1Click` | "3568 Sayılı Kanun Maddeleri" [1] | "smmmmd.dan" | "3568 NOLU KANUN " | "MALİ MÜŞAVİR -3568 NOLU KANUN" | sorted | disabled |
| "Mali Müşavir Mevzuatı" > "3568 Nolu Kanun Tebliğleri" | `N3568NoluKanunTeblileri1Click` | "3568 Sayılı Kanun Tebliğleri" [2] | "smtb.dan" | "MALİ MÜŞAVİR-TEBLİĞLER " | "3568 NOLU KANUNUN GENEL TEBLİĞLERİ" | sorted | enabled |
| "Mali Müşavir Mevzuatı" > "Mecburi Meslek Kararları" > "Ortaklık Bürosu" | `OrtaklkBrosu1Click` | "Ortaklık Bürosu" [6] | "smmk2.dan" | "ORTAKLIK BÜROSU" | "MESLEK KARARI 2 -20/03/1996 TARİHLİ 22586 SAYILI GAZETEDE YAYINLANMIŞTIR." | sorted | disabled |
| "Mali Müşavir Mevzuatı" > "Mecburi Meslek Kararları" > "İmzalanacak Vergi Beyannameleri" | `N181001TarihliMeslekKarar1Click` | "İmzalanacak Vergi Beyannameleri" [7] | "smmk4.dan" | "İMZALANACAK VERGİ BEYANNAMELERİ" | "MESLEK KARARI 4 -18/10/2001 TARİHLİ 24557 SAYILI GAZETEDE YAYINLANMIŞTIR." | sorted | disabled |
| "Mali Müşavir Mevzuatı" > "Mecburi Meslek Kararları" > "Meslek Ahlaki Kuralları" | `N5NoluMeslekKarar1Click` | "Meslek Ahlaki Kuralları" [8] | "smmk5.dan" | "MESLEK AHLAKİ KURALLARI" | "MESLEK KARARI 5 -18/10/2001 TARİHLİ 24557 SAYILI GAZETEDE YAYINLANMIŞTIR." | sorted | disabled |
| "Mali Müşavir Mevzuatı" > "Mecburi Meslek Kararları" > "Meslek Kararı 1 ve 3" | `MeslekKarar1ve31Click` | "Meslek Kararı 1 ve 3" [9] | "smmk.dan" | "MESLEK KARARLARI" | "MESLEK KARARI 1-EMANET PARA ve MESLEK KARARI 3-KAŞE KULLANIMI" | sorted | enabled |
| "Mali Müşavir Mevzuatı" > "Disiplin Yönetmeliği" | `DisiplinYnetmelii1Click` | "Disiplin Yönetmeliği" [3] | "smdy.dan" | "DİSİPLİN YÖNETMELİĞİ" | "DİSİPLİN YÖNETMELİĞİ -31/10/2000 TARİHLİ 24216 SAYILI GAZETEDE YAYINLANMIŞTIR." | sorted | disabled |
| "Mali Müşavir Mevzuatı" > "Beyannamelerin İmza Tebliğ" | `BeyannamelerinmzaTebli1Click` | "Beyannameleri İmza Tebliğ" [4] | "beytb.dan" | "BEYANM. İMZA-TEBLİĞLER " | "BEYANNAMELERİN İMZALATTIRILMASI İLE İLGİLİ TEBLİĞLER" | sorted | enabled |
| "Mali Müşavir Mevzuatı" > "Danıştay Kararları" | `DantayKararlar1Click` | "SMMM Danıştay Kararları" [5] | "dkarsm.dan" | "SMMM-DANIŞTAY KARARLARI " | "3568 NOLU KANUNLA İLGİLİ DANIŞTAY KARARLARI" | sorted | disabled |
| "Muhasebe Sistemi" > "Kavram ve Politikaları" | `KapasiteRaporu1Click` | "Kavram ve Politikaları" [11] | "mstkp.dan" | "MUH.SİS.-KAVRAM VE POLİTİKA " | "MUHASEBE SİSTEMİ UYGULAMA GENEL TEBLİĞLERİ" | sorted | disabled |
| "Muhasebe Sistemi" > "Mali Tablolar" | `MaliTablolar1Click` | "Mali Tablolar" [12] | "msmtb.dan" | "MUH.SİS.-MALİ TABLOLAR " | "MUHASEBE SİSTEMİ UYGULAMA GENEL TEBLİĞLERİ" | sorted | enabled |
| "Muhasebe Sistemi" > "Tekdüzen Hesap Planı" | `ekdzenHesapPlan1Click` | "Tekdüzen Hesap Planı" [13] | "mshp.dan" | "MUH.SİS.-HESAP PLANI " | "MUHASEBE SİSTEMİ UYGULAMA TEBLİĞ - HESAP PLANI" | sorted | disabled |
| "Muhasebe Sistemi" > "Tebliğler" | `ebliler1Click` | "Muhasebe Sistemi Tebliğleri" [14] | "mstb.dan" | "MUH.SİS.-TEBLİĞLER " | "MUHASEBE SİSTEMİ UYGULAMA TEBLİĞLERİ" | sorted | enabled |
| "Güncel Bilgiler" | `GncelBilgiler1Click` | "Güncel Bilgiler" [30] | "guncel.dan" | "GÜNCEL BİLGİLER " | "GÜNCEL BİLGİLER" | sorted | enabled |
| "Teşvik Uygulama Tebliğ" | `evikUygulamaTebli2Click` | "Teşvik Uygulama Tebliğ" [21] | "testb.dan" | "YATIRIM TEŞVİK-UYGULAMA TEBLİĞ " | "TEŞVİK-UYGULAMA TEBLİĞ" | sorted | enabled |
| "Kapasite Raporu" | `KapasiteRaporu2Click` | "Kapasite Raporu" [22] | "kap.dan" | "KAPASİTE RAPORU " | "SANAYİ ODASI-KAPASİTE RAPORU" | sorted | enabled |
| favourites menu (`Poplerlemler1`) > "Göster" | `Gster1Click` | "Popüler" [700] | "populerM.dan" | "POPÜLER OLARAK KAYIT EDİLENLER" | = header | sorted | unchanged |
)table";

// Each bullet is parsed on its own, with depth starting at 0. A "text" [key] token is a group: it
// is recorded at the current depth and then raises the depth. So "Vergi Usul Kanunu (213)" [-1]
// becomes {0, text, -1}, and its children such as "Kanun Maddeleri" 1 become {1, text, 1}. A
// "text" key token is a leaf, so "Son Baskı" 308 alone on its bullet gives {0, Son Baskı, 308}.
// The dash, colon and commas match no token. The tree is read apart from kTaxRows, so keys such as
// 66 and 106 appear here without a row.
const char* const kTaxTree = R"table(
- "Vergi Usul Kanunu (213)" [-1]: "Kanun Maddeleri" 1, "Bakanlar Kurulu Kararları" 2, "Tebliğler" 3, "Sirküler" 9, "Özelgeler" 4, "İç Genelge" 5, "Yönetmelik" 6, "Genel" 7, "Danıştay Kararları" 8
- "Katma Değer Vergisi (3065)" [-1]: "Kanun Maddeleri" 11, "Bakanlar Kurulu Kararları" 12, "Tebliğler" 13, "Sirküler" 17, "Özelgeler" 14, "İç Genelge" 15, "Danıştay Kararları" 16
- "Ödeme Kaydedici Cihaz (3100)" [-1]: "Kanun Maddeleri" 21, "Tebliğler" 22, "Sirküler" 24, "Danıştay Kararları" 23
- "Gelir Vergisi (193)" [-1]: "Kanun Maddeleri" 31, "Bakanlar Kurulu Kararları" 32, "Tebliğler" 33, "Sirküler" 37, "Özelgeler" 34, "İç Genelge" 35, "Danıştay Kararları" 36
- "Kurumlar Vergisi (5422)" [-1]: "Kanun Maddeleri" 41, "Bakanlar Kurulu Kararları" 42, "Tebliğler" 43, "Özelgeler" 44, "İç Genelge" 45, "Danıştay Kararları" 46, "Sirküler" 47
- "Kurumlar Vergisi (5520) yeni" [-1]: "Kanun Maddeleri" 501, "Bakanlar Kurulu Kararları" 502, "Tebliğler" 503, "Özelgeler" 504, "İç Genelge" 505, "Danıştay Kararları" 506, "Sirküler" 507
- "Damga Vergisi (488)" [-1]: "Kanun Maddeleri" 51, "Bakanlar Kurulu Kararları" 52, "Tebliğler" 53, "Sirküler" 57, "Özelgeler" 54, "İç Genelge" 55, "Danıştay Kararları" 56
- "Amme Alacakl.Tahsili Usulu (6183)" [-1]: "Kanun Maddeleri" 61, "Bakanlar Kurulu Kararları" 62, "Tebliğler" 63, "Özelgeler" 64, "İç Genelge" 65, "Danıştay Kararları" 66, "Sirküler" 67
- "Emlak Vergisi (1319)" [-1]: "Kanun Maddeleri" 71, "Bakanlar Kurulu Kararları" 72, "Tebliğler" 73, "Sirküler" 77, "Özelgeler" 74, "İç Genelge" 75, "Danıştay Kararları" 76
- "Motorlu Taşıtlar Vergisi (197)" [-1]: "Kanun Maddeleri" 81, "Bakanlar Kurulu Kararları" 82, "Sirküler" 87, "Tebliğler" 83, "Özelgeler" 84, "İç Genelge" 85, "Danıştay Kararları" 86
- "Özel Tüketim Vergisi  (4760)" [-1]: "Kanun Maddeleri" 91, "Bakanlar Kurulu Kararları" 92, "Tebliğler" 93, "Sirküler" 94
- "Harçlar Kanunu (492)" [-1]: "Kanun Maddeleri" 101, "Bakanlar Kurulu Kararları" 102, "Tebliğler" 103, "Sirküler" 108, "Özelgeler" 104, "İç Genelge" 105, "Danıştay Kararları" 106, "Genel Yazı" 107
- "Danıştay Kanunu (2575)" [-1]: "Kanun Maddeleri" 111
- "Değişiklik Yapan Kanunlar" 120
- "Diğer Kanunlar" 130
- "Diğer Kanun Tebliğleri" 600
- "Son Baskı" 308
- "Ana Menü Seçenekleri" [-1]: "Şirketler Hukuku ve İşlemleri" 201, "Mali Müşavir Mevzuatı ve Güncel Bilgiler" 202, "Sosyal Güvenlik Mevzuatı" 203, "Çalışma Dosyalarım" 204, "Ana Menü" 205, "ÇIK" 206
- "YARDIM" 207
- "HAKKINDA" 208
- "Popüler" 700
)table";

// The first bullet has no group token, so all twelve nodes stay at depth 0 in the order written.
// Its trailing "(all top-level leaves)" has no quoted text followed by a number and is skipped.
// The Ana Menü Seçenekleri bullet yields the group at depth 0 with key -1 and six children at
// depth 1. They stay in text order, so "ÇIK" 26 follows "Ana Menüye Dön" 27. Because ExpectedNode
// equality covers depth, text and key, reordering entries here changes what the tests expect.
const char* const kCompanyLawTree = R"table(
- "Anonim Şirketler" 1, "Limited Şirketler" 2, "Türk Ticaret Kanunu" 3, "TTK Danıştay Kararları" 4, "Kooperatifler" 5, "Kooperatif Kanunu" 6, "Kollektif Şirket" 7, "Komandit Şirket" 8, "Adi Ortaklık" 9, "Şahıs İşletmeleri" 10, "Dernekler" 11, "Serbest Bölgeler" 12 (all top-level leaves)
- "Ana Menü Seçenekleri" [-1]: "Vergi Mevzuatı" 21, "Mali Müşavir Mevzuatı ve Güncel Bilgiler" 22, "Sosyal Güvenlik Mevzuatı" 23, "Çalışma Dosyalarım" 24, "Ana Menüye Dön" 27, "ÇIK" 26
- "YARDIM" 31
- "HAKKINDA" 32
- "Popüler" 700
)table";

// Group keys need not be -1: "SS ve Genel Sağlık Sigortası Kanunu" [80] yields key 80 at depth 0,
// and "Bağ-Kur İşlemleri" [0] yields key 0. Each is followed by its children at depth 1. A node is
// a group because its key is in brackets, not because of the key's value. Bullets such as
// "İşsizlik Kanunu (4447)" 30 and "Popüler" 700 give single depth-0 leaves. Parentheses inside the
// quotes, as in "SSK Kanunu (506)" 1, stay part of the text, since the key is read only from the
// number after the closing quote and one space.
const char* const kSocialSecurityTree = R"table(
- "SS ve Genel Sağlık Sigortası Kanunu" [80]: "Kanun Maddeleri (5510)" 81, "SG Kurumu Kanun Maddeleri (5502)" 82, "Tebliğler" 83, "Genelgeler" 84
- "Sosyal Sigorlar Kurumu İşlemleri" [0]: "SSK Kanunu (506)" 1, "SSK Genelgeleri" 2, "SSK Genel Bilgiler" 3, "SSK Sosyal Güvenlik Anlaşmaları" 4, "SKK İle İlgili Evraklar" 5, "SSK Danıştay Kararları" 6
- "Bağ-Kur İşlemleri" [0]: "Bağ-Kur Kanunu (1479)" 11, "Bağ-Kur Genel Bilgiler" 12
- "İş Kanunu" [0]: "İş Kanunu Maddeler (1475)" 21, "İş Kanunu Maddeler (4857)" 22, "İş Kanunu Danıştay Kararları" 23
- "İşsizlik Kanunu (4447)" 30
- "İnsan Kaynakları Evrakları" 40
- "Ana Menü Seçenekleri" [-1]: "Vergi Mevzuatı" 51, "Mali Müşavir Mevzuatı ve Güncel Bilgiler" 52, "Şirketler Hukuku" 53, "Çalışma Dosyalarım" 54, "Ana Menüye Dön" 56, "ÇIK" 57
- "YARDIM" 60
- "HAKKINDA" 70
- "Popüler" 700
)table";

// The only two-level nesting among the trees. "Mali Müşavir Mevzuatı" [0] is recorded at depth 0
// and raises the depth to 1, so keys 1 and 2 sit at depth 1; the words ", then the group" match
// nothing. "Mecburi Meslek Kararları" [-1] is then recorded at depth 1 and raises the depth to 2,
// putting keys 6 to 9 at depth 2. The "; then" after key 9 sets the depth back to 1, so keys 3, 4
// and 5 return to depth 1. Only a semicolon before "then" resets the depth; a comma before it is
// ignored.
const char* const kAccountancyTree = R"table(
- "Mali Müşavir Mevzuatı" [0]: "3568 Sayılı Kanun Maddeleri" 1, "3568 Sayılı Kanun Tebliğleri" 2, then the group "Mecburi Meslek Kararları" [-1] with "Ortaklık Bürosu" 6, "İmzalanacak Vergi Beyannameleri" 7, "Meslek Ahlaki Kuralları" 8, "Meslek Kararı 1 ve 3" 9; then "Disiplin Yönetmeliği" 3, "Beyannameleri İmza Tebliğ" 4, "SMMM Danıştay Kararları" 5
- "Muhasebe Sistemi" [0]: "Kavram ve Politikaları" 11, "Mali Tablolar" 12, "Tekdüzen Hesap Planı" 13, "Muhasebe Sistemi Tebliğleri" 14
- "Devlet Kurumları" [0]: "Teşvik Uygulama Tebliğ" 21, "Kapasite Raporu" 22
- "Güncel Bilgiler" 30
- "Ana Menü Seçenekleri" [-1]: "Vergi Mevzuatı" 51, "Sosyal Güvenlik ve İş Yasaları" 52, "Şirketler Hukuku" 53, "Çalışma Dosyalarım" 54, "Ana Menüye Dön" 56, "ÇIK" 57
- "YARDIM" 60
- "HAKKINDA" 70
- "Popüler" 700
)table";

// One line of backticked archive names, returned by expectedUpdateList in the order written. The
// commas and the final full stop lie outside the backticks and are dropped. The order is not fully
// alphabetical, because the names from kvbky.dan onward come after the rest, and tests that
// compare the result as a list depend on that order. Names are kept as written with duplicates
// included. The list holds names such as basla.dan that no row table mentions.
const char* const kUpdateList = R"table(
`aatuhbk.dan`, `aatuhic.dan`, `aatuhksirk.dan`, `aatuhmd.dan`, `aatuhoz.dan`, `aatuhtb.dan`, `adi.dan`, `as.dan`, `baggn.dan`, `bagkurmd.dan`, `basla.dan`, `beytb.dan`, `degisik.dan`, `der.dan`, `digkan.dan`, `dkardv.dan`, `dkarev.dan`, `dkargv.dan`, `dkaris.dan`, `dkarkdv.dan`, `dkarkv.dan`, `dkarmtv.dan`, `dkarokc.dan`, `dkarsm.dan`, `dkarssk.dan`, `dkarttk.dan`, `dkarvuk.dan`, `dkmd.dan`, `dvbk.dan`, `dvicgn.dan`, `dvmd.dan`, `dvoz.dan`, `dvsirk.dan`, `dvtb.dan`, `evbk.dan`, `evic.dan`, `evmd.dan`, `evoz.dan`, `evsirk.dan`, `evtb.dan`, `guncel.dan`, `gvbk.dan`, `gvicgn.dan`, `gvmd.dan`, `gvoz.dan`, `gvsirk.dan`, `gvtb.dan`, `hkbk.dan`, `hkgny.dan`, `hkicgn.dan`, `hkmd.dan`, `hkozg.dan`, `hksirk.dan`, `hktb.dan`, `ikevr.dan`, `ismd.dan`, `issmd.dan`, `isymd.dan`, `kap.dan`, `kdvbk.dan`, `kdvicgn.dan`, `kdvmd.dan`, `kdvoz.dan`, `kdvsirk.dan`, `kdvtb.dan`, `koll.dan`, `kom.dan`, `koop.dan`, `koopmd.dan`, `kvbk.dan`, `kvicgn.dan`, `kvmd.dan`, `kvoz.dan`, `kvsirk.dan`, `kvtb.dan`, `ltd.dan`, `mshp.dan`, `msmtb.dan`, `mstb.dan`, `mstkp.dan`, `mtvbk.dan`, `mtvic.dan`, `mtvmd.dan`, `mtvoz.dan`, `mtvsirk.dan`, `mtvtb.dan`, `okcmd.dan`, `okcsirk.dan`, `okctb.dan`, `otvbkk.dan`, `otvmd.dan`, `otvsirk.dan`, `otvtb.dan`, `sah.dan`, `serbol.dan`, `smdy.dan`, `smmk.dan`, `smmk2.dan`, `smmk4.dan`, `smmk5.dan`, `smmmmd.dan`, `smtb.dan`, `sonbaski.dan`, `sskan.dan`, `sskevrak.dan`, `sskgen.dan`, `sskgn.dan`, `sskmd.dan`, `testb.dan`, `ttk.dan`, `vukbk.dan`, `vukgn.dan`, `vukicgn.dan`, `vukmd.dan`, `vukoz.dan`, `vuksirk.dan`, `vuktb.dan`, `vukyn.dan`, `kvbky.dan`, `kvicgny.dan`, `kvmdy.dan`, `kvozy.dan`, `kvsirky.dan`, `kvtby.dan`, `digkanteb.dan`, `sgkgenelge.dan`, `sgkteblig.dan`, `sgkmd.dan`, `sgkurkmd.dan`.
)table";

const char* const kTaxWalk = R"table(
- Tax (`TForm1`), 72 categories: `vukmd.dan`, `vukbk.dan`, `vuktb.dan`, `vukoz.dan`, `vukicgn.dan`, `vukyn.dan`, `vukgn.dan`, `kdvmd.dan`, `kdvbk.dan`, `kdvtb.dan`, `kdvoz.dan`, `kdvicgn.dan`, `okcmd.dan`, `okctb.dan`, `gvmd.dan`, `gvbk.dan`, `gvtb.dan`, `gvoz.dan`, `gvicgn.dan`, `kvmd.dan`, `kvbk.dan`, `kvtb.dan`, `kvicgn.dan`, `dvmd.dan`, `dvbk.dan`, `dvtb.dan`, `dvoz.dan`, `dvicgn.dan`, `aatuhmd.dan`, `aatuhbk.dan`, `aatuhtb.dan`, `aatuhoz.dan`, `aatuhic.dan`, `evmd.dan`, `evbk.dan`, `evtb.dan`, `evic.dan`, `mtvmd.dan`, `mtvbk.dan`, `mtvtb.dan`, `mtvoz.dan`, `mtvic.dan`, `otvmd.dan`, `otvbkk.dan`, `otvtb.dan`, `hkmd.dan`, `hkbk.dan`, `hktb.dan`, `hkicgn.dan`, `hkgny.dan`, `dkmd.dan`, `degisik.dan`, `digkan.dan`, `vuksirk.dan`, `okcsirk.dan`, `kvsirk.dan`, `evsirk.dan`, `mtvsirk.dan`, `otvsirk.dan`, `hksirk.dan`, `sonbaski.dan`, `kvmdy.dan`, `kvbky.dan`, `kvtby.dan`, `kvsirky.dan`, `kvozy.dan`, `kvicgny.dan`, `digkanteb.dan`, `gvsirk.dan`, `kdvsirk.dan`, `dvsirk.dan`, `aatuhksirk.dan`. Afterwards the window loads `vukmd.dan` again.
)table";

const char* const kCompanyLawWalk = R"table(
- Company law (`TForm3`), 12 categories: `as.dan`, `ltd.dan`, `ttk.dan`, `dkarttk.dan`, `koop.dan`, `koopmd.dan`, `koll.dan`, `kom.dan`, `adi.dan`, `sah.dan`, `der.dan`, `serbol.dan`. Afterwards the window loads `as.dan` again.
)table";

// The only walk that stays put: the line says "stays on" rather than "loads", so closingArchive
// stays empty. ikevr.dan appears twice, and takeLast removes the second one, so archives still
// ends with ikevr.dan and holds 13 names, from sskmd.dan through ikevr.dan. Putting "loads"
// anywhere in this line, even inside a name, would set closingArchive to ikevr.dan, because the
// check is a plain substring match.
const char* const kSocialSecurityWalk = R"table(
- Social security (`TForm4`), 13 categories: `sskmd.dan`, `sskgen.dan`, `sskgn.dan`, `sskevrak.dan`, `sskan.dan`, `dkarssk.dan`, `bagkurmd.dan`, `baggn.dan`, `ismd.dan`, `isymd.dan`, `dkaris.dan`, `issmd.dan`, `ikevr.dan`. Afterwards the window stays on `ikevr.dan`.
)table";

const char* const kAccountancyWalk = R"table(
- Accountancy (`TForm9`), 16 categories: `smmmmd.dan`, `smtb.dan`, `smdy.dan`, `beytb.dan`, `dkarsm.dan`, `smmk2.dan`, `smmk4.dan`, `smmk5.dan`, `smmk.dan`, `mstkp.dan`, `msmtb.dan`, `mshp.dan`, `mstb.dan`, `testb.dan`, `kap.dan`, `guncel.dan`. Afterwards the window loads `smmmmd.dan` again.
)table";

} // namespace pelvano::content::reference
