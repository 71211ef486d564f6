/*
 * Maps a category archive's file name to what its demo documents talk about: a law title, a list
 * of topic phrases and the web address their links use. demoSubject walks the rows of kSubjects in
 * order and turns the first row whose blank-separated archive list holds the archive's bare name
 * into a DemoSubject through subjectOf; an archive no row lists gets kGeneralSubject. Rows are
 * plain C strings: archive names and sites are read as Latin-1, law titles and topics as UTF-8, so
 * Turkish letters survive only in the fields read as UTF-8.
 */
#include "demo_subjects.h"

namespace pelvano::tool {

namespace {

// The rows share these four addresses, one per authority; changing one changes the link of every
// row that points at it.
constexpr const char* kTaxSite = "https://www.gib.gov.tr/";
constexpr const char* kTradeSite = "https://www.ticaret.gov.tr/";
constexpr const char* kSocialSite = "https://www.sgk.gov.tr/";
constexpr const char* kProfessionSite = "https://www.turmob.org.tr/";

// One subject row; subjectOf builds the DemoSubject from the law, number, topics and site fields,
// and listsArchive matches against the archives field.
struct SubjectRow {
    // Matched case-sensitively, token by token, against the archive name with ".dan" taken off, so
    // each name here must be written exactly as the file is named.
    const char* archives; // bare names without ".dan", separated by blanks
    // Tested only by its first character in subjectOf: a non-empty number is put before the law's
    // name, an empty one leaves the name alone.
    const char* number;   // the law's number, empty for subjects that are no single law
    const char* law;
    // Split on '|' with no trimming, so a blank beside a bar would stay part of the phrase.
    const char* topics; // separated by '|'
    const char* site;
};

// Order matters: the first row listing an archive wins, so a name put in two rows only ever gets
// the earlier subject. Rows may share a law name and differ in number, as 5422 and 5520 both under
// "Kurumlar Vergisi Kanunu", and give distinct titles because the number is part of the title.
constexpr SubjectRow kSubjects[] = {
    {"vukmd vukbk vuktb vuksirk vukoz vukicgn vukyn vukgn dkarvuk", "213", "Vergi Usul Kanunu",
     "defter tutma ve kayıt düzeni|fatura ve benzeri evrak|değerleme esasları|vergi ziyaı "
     "cezası|elektronik tebligat|amortisman uygulaması|yurt dışında yerleşik kişilere yapılan "
     "ödemelerde belge düzeni ve kayıt yükümlülüklerinin kapsamı|pişmanlık ve ıslah",
     kTaxSite},
    {"kdvmd kdvbk kdvtb kdvsirk kdvoz kdvicgn dkarkdv", "3065", "Katma Değer Vergisi Kanunu",
     "ihracat istisnası|indirim hakkı|iade işlemleri|kısmi tevkifat|matrahın tespiti|yatırım "
     "malı teslimleri|konut teslimlerinde oran|iştirak hissesi satışları",
     kTaxSite},
    {"okcmd okctb okcsirk dkarokc", "3100", "Ödeme Kaydedici Cihazlar Kanunu",
     "cihaz kullanma zorunluluğu|fiş düzenleme|cihaz arızaları|yeni nesil cihazlar|servis "
     "yükümlülükleri|mühürleme işlemleri",
     kTaxSite},
    {"gvmd gvbk gvtb gvsirk gvoz gvicgn dkargv", "193", "Gelir Vergisi Kanunu",
     "ücret gelirleri|serbest meslek kazancı|kira gelirinin beyanı|gelir vergisi "
     "stopajı|engellilik indirimi|menkul sermaye iratları|basit usulde vergilendirme|yıllık "
     "beyanname",
     kTaxSite},
    {"kvmd kvbk kvtb kvsirk kvoz kvicgn dkarkv", "5422", "Kurumlar Vergisi Kanunu",
     "kurum kazancının tespiti|iştirak kazançları|geçmiş yıl zararları|geçici vergi|kabul "
     "edilmeyen giderler|yatırım indirimi",
     kTaxSite},
    {"kvmdy kvbky kvtby kvsirky kvozy kvicgny dkarkvy", "5520", "Kurumlar Vergisi Kanunu",
     "örtülü sermaye|transfer fiyatlandırması|yurt dışı iştirak kazançları|tasfiye ve "
     "birleşme|kontrol edilen yabancı kurum|devir ve bölünme|emisyon primi kazançları",
     kTaxSite},
    {"dvmd dvbk dvtb dvsirk dvoz dvicgn dkardv", "488", "Damga Vergisi Kanunu",
     "sözleşmelerde damga vergisi|maktu vergiye tabi kağıtlar|istisnalar|ödeme şekli|nispi "
     "vergi oranları|birden fazla nüsha",
     kTaxSite},
    {"aatuhmd aatuhbk aatuhtb aatuhksirk aatuhoz aatuhic", "6183",
     "Amme Alacaklarının Tahsil Usulü Hakkında Kanun",
     "teminat gösterilmesi|haciz işlemleri|tecil ve taksitlendirme|gecikme zammı|ödeme "
     "emri|mal bildirimi",
     kTaxSite},
    {"evmd evbk evtb evsirk evoz evic dkarev", "1319", "Emlak Vergisi Kanunu",
     "bina vergisi|arazi vergisi|muafiyet ve istisnalar|vergi değeri|bildirim süreleri|ödeme "
     "zamanı",
     kTaxSite},
    {"mtvmd mtvbk mtvtb mtvsirk mtvoz mtvic dkarmtv", "197", "Motorlu Taşıtlar Vergisi Kanunu",
     "taşıt tarifeleri|ödeme zamanı|engelli araçları|kayıt ve tescil|hurdaya çıkan "
     "taşıtlar|yaş hesabı",
     kTaxSite},
    {"otvmd otvbkk otvtb otvsirk", "4760", "Özel Tüketim Vergisi Kanunu",
     "akaryakıt ürünleri|binek otomobiller|tütün mamulleri|ihracat istisnası|asgari maktu "
     "vergi|iade usulü",
     kTaxSite},
    {"hkmd hkbk hktb hksirk hkozg hkicgn hkgny", "492", "Harçlar Kanunu",
     "yargı harçları|tapu harçları|pasaport harçları|harç istisnaları|ödeme usulü|noter "
     "harçları",
     kTaxSite},
    {"dkmd", "2575", "Danıştay Kanunu",
     "dava daireleri|temyiz yolu|yürütmenin durdurulması|kurullar|içtihatların birleştirilmesi",
     kTaxSite},
    {"degisik digkan digkanteb sonbaski", "", "vergi mevzuatı",
     "vergi oranlarında değişiklik|yeniden değerleme oranı|beyan sürelerinin uzatılması|harç "
     "tarifeleri|gecikme zammı oranı|varlık barışı|matrah artırımı",
     kTaxSite},
    {"as ltd ttk dkarttk koll kom", "6762", "Türk Ticaret Kanunu",
     "esas sözleşme değişikliği|sermaye artırımı|genel kurul toplantısı|tasfiye|pay "
     "devri|şirket birleşmeleri|ticaret siciline tescil",
     kTradeSite},
    {"koop koopmd", "1163", "Kooperatifler Kanunu",
     "ortaklığa giriş ve çıkış|genel kurul|yönetim kurulu|denetim kurulu|yedek akçe|kooperatif "
     "birlikleri",
     kTradeSite},
    {"adi sah", "", "şahıs şirketleri ve işletmeleri",
     "adi ortaklık sözleşmesi|ortakların sorumluluğu|işe başlama bildirimi|ticari "
     "defterler|işletmenin devri|ortaklığın sona ermesi",
     kTradeSite},
    {"der", "5253", "Dernekler Kanunu",
     "kuruluş bildirimi|genel kurul|denetim|yardım toplama|beyanname verme|şube açılması",
     kTradeSite},
    {"serbol", "3218", "Serbest Bölgeler Kanunu",
     "faaliyet ruhsatı|kazanç istisnası|ücret stopajı|gümrük işlemleri|bölgeye mal girişi",
     kTradeSite},
    {"sgkmd sgkteblig sgkgenelge", "5510", "Sosyal Sigortalar ve Genel Sağlık Sigortası Kanunu",
     "prim gün sayısı|sigortalılığın başlangıcı|genel sağlık sigortası|emeklilik "
     "şartları|iş kazası bildirimi|prim teşviki|kısmi süreli çalışma",
     kSocialSite},
    {"sgkurkmd", "5502", "Sosyal Güvenlik Kurumu Kanunu",
     "kurumun teşkilatı|hizmet birimleri|personel|denetim|yönetim kurulu", kSocialSite},
    {"sskmd sskgen sskgn sskevrak dkarssk", "506", "Sosyal Sigortalar Kanunu",
     "sigortalı bildirimi|aylık prim ve hizmet belgesi|hastalık sigortası|yaşlılık "
     "aylığı|işveren yükümlülükleri|işe giriş bildirgesi|borç sorgulama",
     kSocialSite},
    {"sskan", "", "sosyal güvenlik anlaşmaları",
     "Almanya|Hollanda|Avusturya|Fransa|İsveç|Norveç|Azerbaycan", kSocialSite},
    {"bagkurmd baggn", "1479", "Bağ-Kur Kanunu",
     "zorunlu sigortalılık|prim borçlarının yapılandırılması|yaşlılık aylığı|sağlık "
     "hizmetleri|isteğe bağlı sigorta",
     kSocialSite},
    {"ismd dkaris", "1475", "İş Kanunu",
     "kıdem tazminatı|ihbar süreleri|fazla çalışma|yıllık ücretli izin|iş sözleşmesinin "
     "feshi",
     kSocialSite},
    {"isymd", "4857", "İş Kanunu",
     "deneme süresi|çağrı üzerine çalışma|denkleştirme|iş güvencesi|toplu işçi "
     "çıkarma|ücretin ödenmesi",
     kSocialSite},
    {"issmd", "4447", "İşsizlik Sigortası Kanunu",
     "işsizlik ödeneği|prim oranları|hizmet akdinin sona ermesi|ödenek süresi|başvuru usulü",
     kSocialSite},
    {"ikevr", "", "insan kaynakları uygulamaları",
     "iş sözleşmesi|işe giriş formu|izin dilekçesi|ibraname|fazla çalışma onayı|görev tanımı",
     kSocialSite},
    {"smmmmd smtb smmk2 smmk4 smmk5 smmk smdy beytb dkarsm", "3568",
     "Serbest Muhasebeci Mali Müşavirlik ve Yeminli Mali Müşavirlik Kanunu",
     "ruhsat alma şartları|staj|meslek odaları|disiplin cezaları|ortaklık büroları|beyanname "
     "imzalama|emanet paranın korunması|kaşe kullanımı",
     kProfessionSite},
    {"mstkp msmtb mshp mstb", "", "Muhasebe Sistemi Uygulama Genel Tebliği",
     "muhasebenin temel kavramları|bilanço|gelir tablosu|tekdüzen hesap planı|dönem sonu "
     "işlemleri|nakit akım tablosu",
     kProfessionSite},
    {"guncel", "", "güncel bilgiler",
     "asgari ücret|yeniden değerleme oranı|gecikme zammı oranı|reeskont faizi|kıdem tazminatı "
     "tavanı|vergi takvimi",
     kProfessionSite},
    {"testb", "", "yatırımlarda devlet yardımları",
     "yatırım teşvik belgesi|gümrük vergisi muafiyeti|KDV istisnası|faiz desteği|sigorta primi "
     "işveren hissesi desteği",
     kProfessionSite},
    {"kap", "", "kapasite raporu işlemleri",
     "rapor başvurusu|ekspertiz|geçerlilik süresi|üretim kapasitesi|vize işlemleri",
     kProfessionSite},
};

// Favourites and anything unknown talk about the library in general.
constexpr SubjectRow kGeneralSubject = {
    "", "", "mali mevzuat",
    "beyanname verme süreleri|vergi takvimi|belge düzeni|defter tasdiki|e-beyanname", kTaxSite};

// Whether the row lists the archive. Only a lowercase ".dan" suffix is stripped: "vukmd.dan"
// becomes "vukmd" and matches the first row, while "vukmd.DAN" keeps its suffix and matches
// nothing.
bool listsArchive(const SubjectRow& row, QStringView archive) {
    const QStringView bareName = archive.endsWith(u".dan") ? archive.chopped(4) : archive;
    // The views yielded by tokenize point into this local string, which outlives the loop.
    const QString names = QString::fromLatin1(row.archives);
    for (QStringView name : names.tokenize(u' ')) {
        if (name == bareName)
            return true;
    }
    return false;
}

// Turns a row into a DemoSubject. With number "213" and law "Vergi Usul Kanunu" the title reads
// "213 sayılı Vergi Usul Kanunu"; a row with an empty number, such as "vergi mevzuatı", keeps its
// law text as it is.
DemoSubject subjectOf(const SubjectRow& row) {
    const QString law = QString::fromUtf8(row.law);
    return {*row.number ? QStringLiteral("%1 sayılı %2").arg(QLatin1String(row.number), law) : law,
            QString::fromUtf8(row.topics).split(u'|'), QString::fromLatin1(row.site)};
}

} // namespace

// A linear scan over the table, cheap for its few dozen rows; the result is built anew on each
// call.
DemoSubject demoSubject(QStringView archive) {
    for (const SubjectRow& row : kSubjects) {
        if (listsArchive(row, archive))
            return subjectOf(row);
    }
    // Reached for any name no row lists; the general row's empty archive list is never searched,
    // so it serves only as this fallback.
    return subjectOf(kGeneralSubject);
}

} // namespace pelvano::tool
