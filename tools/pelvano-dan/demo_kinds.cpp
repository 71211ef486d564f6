/*
 * Holds one fixed set of Turkish text patterns per document kind and picks a set for a category by
 * keywords in its header and status text. The patterns use only the placeholders the document
 * builder fills in: law, topic in two cases, sequence, year and number. Each listItems string
 * holds exactly three items separated by two '|' characters. documentKind returns a reference to
 * one of these constants, and those live for the whole program, so callers may keep the reference.
 */
#include "demo_kinds.h"

namespace pelvano::tool {

namespace {

// Undated article titles are numbered with {n}, the document's position in its category. This
// gives "Madde 1 - …", "Madde 2 - …" in list order.
constexpr DocumentKind kArticle = {
    "Madde {n} - {Topic}",
    "{year}/{no} Sayılı Kanun Maddesi - {Topic}",
    "{law} kapsamında {topic} konusundaki esaslar bu maddede düzenlenmiştir. Madde hükmü, "
    "mükelleflerin ve ilgili idarelerin uyması gereken genel kuralları belirler.",
    "Madde metninde geçen süreler, aksine bir hüküm bulunmadıkça takvim günü olarak "
    "hesaplanır. Uygulamaya ilişkin ayrıntılar idarece çıkarılan tebliğ ve genelgelerle "
    "açıklanır.",
    "Maddenin öne çıkan hususları",
    "{Topic} ile ilgili yükümlülüğün kapsamı|Sürelerin başlangıcı ve sona ermesi|Aykırılık "
    "hâlinde uygulanacak yaptırımlar",
};

// Like every kind, the dated title starts with {year}/{no}. Dated entries therefore begin with the
// year the builder chose, which is what the descending lists rely on.
constexpr DocumentKind kCabinetDecision = {
    "{Topic} Hakkında Bakanlar Kurulu Kararı",
    "{year}/{no} Sayılı Bakanlar Kurulu Kararı - {Topic}",
    "{law} uyarınca Bakanlar Kuruluna tanınan yetkiye dayanılarak {topic} ile ilgili oran ve "
    "tutarlar yeniden belirlenmiştir.",
    "Karar, Resmî Gazete'de yayımı tarihinde yürürlüğe girer ve bu tarihten sonra doğan "
    "vergiyi doğuran olaylara uygulanır.",
    "Kararın bölümleri",
    "Dayanak olan kanun hükmü|Belirlenen yeni oran ve tutarlar|Yürürlük ve yürütme maddeleri",
};

constexpr DocumentKind kCommunique = {
    "{Topic} Hakkında Genel Tebliğ",
    "{year}/{no} Sıra No.lu Genel Tebliğ - {Topic}",
    "Bu tebliğ ile {law} hükümlerinin {topic} yönünden uygulanmasına ilişkin usul ve esaslar "
    "açıklanmaktadır.",
    "Tebliğde yer alan açıklamalar yayımı tarihinden itibaren yapılacak işlemlerde dikkate "
    "alınır; önceki açıklamalardan bu tebliğe aykırı olanlar uygulanmaz.",
    "Tebliğin getirdiği başlıca düzenlemeler",
    "{Topic} için aranan şartlar|Başvuru sırasında istenecek belgeler|Geçiş dönemi hükümleri",
};

constexpr DocumentKind kCircular = {
    "{Topic} Hakkında Sirküler",
    "{year}/{no} Sayılı Sirküler - {Topic}",
    "{law} ile ilgili olarak {topic} konusunda yapılan yasal düzenleme bu sirkülerle "
    "duyurulmaktadır.",
    "Mükelleflerin ve meslek mensuplarının aşağıda özetlenen değişiklikleri dikkate almaları "
    "gerekmektedir.",
    "Sirkülerin özeti",
    "Değişikliğin yürürlük tarihi|{Topic} konusundaki yeni durum|Önceki düzenlemeye göre "
    "farklar",
};

// Ruling text addresses the requester directly, yet still uses only the {topic} and {law}
// placeholders.
constexpr DocumentKind kRuling = {
    "{Topic} Hakkında Özelge",
    "{year}/{no} Sayılı Özelge - {Topic}",
    "Şirketinizin {topic} konusunda {law} yönünden nasıl işlem yapması gerektiğine ilişkin "
    "özelge talebiniz incelenmiştir.",
    "Yapılan değerlendirmede, dilekçenizde belirtilen hususların mevzuat hükümleri "
    "çerçevesinde aşağıdaki şekilde ele alınması gerektiği sonucuna varılmıştır.",
    "Değerlendirme",
    "Talebin konusu ve olayın özeti|İlgili mevzuat hükümleri|Sonuç ve öneriler",
};

// Directives, like articles, number their undated titles by position with {n}.
constexpr DocumentKind kDirective = {
    "Genelge {n} - {Topic}",
    "{year}/{no} Sayılı Genelge - {Topic}",
    "{law} kapsamında {topic} ile ilgili uygulamada tereddüt edilen hususlar bu genelgeyle "
    "açıklığa kavuşturulmuştur.",
    "Birimlerin işlemlerini genelgede belirtilen sıraya göre yürütmeleri ve sonuçlarını kayıt "
    "altına almaları gerekmektedir.",
    "Uygulama talimatları",
    "Başvuruların kabulü ve kaydı|{Topic} konusunda birimlerin görevleri|Sonuçların "
    "bildirilmesi",
};

constexpr DocumentKind kRegulation = {
    "{Topic} Hakkında Yönetmelik",
    "{year}/{no} Sayılı Yönetmelik - {Topic}",
    "Bu yönetmeliğin amacı, {law} çerçevesinde {topic} ile ilgili usul ve esasları "
    "belirlemektir.",
    "Yönetmelik hükümleri yayımı tarihinde yürürlüğe girer; hükümlerin yürütülmesinden ilgili "
    "kurum sorumludur.",
    "Yönetmeliğin bölümleri",
    "Amaç, kapsam ve dayanak|Tanımlar|{Topic} ile ilgili esaslar",
};

// The dated court title reads the number as a docket number ("Esas Sayılı"). The fields filled in
// are the same as for every other kind.
constexpr DocumentKind kCourtDecision = {
    "{Topic} Hakkında Danıştay Kararı",
    "{year}/{no} Esas Sayılı Danıştay Kararı - {Topic}",
    "Davacı, {topic} konusunda idarece yapılan işlemin {law} hükümlerine aykırı olduğunu ileri "
    "sürerek işlemin iptalini istemiştir.",
    "Dairemizce yapılan inceleme sonucunda dosyadaki bilgi ve belgeler birlikte "
    "değerlendirilerek aşağıda özetlenen gerekçelerle karar verilmiştir.",
    "Kararın gerekçesi",
    "Olayın özeti ve tarafların iddiaları|Uyuşmazlığa uygulanacak hükümler|Hüküm fıkrası",
};

constexpr DocumentKind kForms = {
    "{Topic} Örneği",
    "{year}/{no} Sayılı Form - {Topic}",
    "Aşağıdaki örnek, {topic} için ilgili kuruma verilecek belgenin düzenlenmesinde "
    "kullanılabilir; {law} hükümleri göz önünde tutularak hazırlanmıştır.",
    "Boş bırakılan yerler işyerinin ve çalışanın bilgileriyle doldurulmalı, belge imzalanarak "
    "saklanmalıdır.",
    "Formda yer alacak bilgiler",
    "İşyerinin unvanı ve sicil numarası|Çalışanın kimlik bilgileri|Tarih, imza ve kaşe",
};

// In the opening sentence, {Topic} stands as the other party to the agreement next to Türkiye. The
// title builds a two-country name from it in the same way.
constexpr DocumentKind kAgreement = {
    "Türkiye - {Topic} Sosyal Güvenlik Anlaşması",
    "{year}/{no} Sayılı Anlaşma - {Topic}",
    "Türkiye Cumhuriyeti ile {Topic} arasında imzalanan sosyal güvenlik anlaşması, iki ülkede "
    "çalışan sigortalıların haklarını güvence altına alır.",
    "Anlaşma uyarınca iki ülkede geçen sigortalılık süreleri birleştirilerek aylık bağlanması "
    "mümkündür.",
    "Anlaşmanın kapsamı",
    "Yaşlılık, malullük ve ölüm sigortaları|İş kazası ve meslek hastalığı|Sağlık yardımları",
};

constexpr DocumentKind kLaw = {
    "{Topic} Hakkında Kanun",
    "{year}/{no} Sayılı Kanun - {Topic}",
    "Bu kanunla {law} alanında {topic} konusunda değişiklik yapılmıştır.",
    "Değişiklikler kanunun yayımı tarihinde yürürlüğe girer; bazı hükümler için ayrı yürürlük "
    "tarihleri öngörülmüştür.",
    "Değişikliğin ana başlıkları",
    "Değiştirilen maddeler|Yürürlükten kaldırılan hükümler|Geçici maddeler",
};

// This kind also serves as the fallback when no keyword matches.
constexpr DocumentKind kGeneral = {
    "{Topic} Hakkında Genel Bilgi",
    "{year}/{no} Sayılı Duyuru - {Topic}",
    "Bu bölümde {law} çerçevesinde {topic} konusundaki temel bilgiler özetlenmektedir.",
    "Açıklamalar genel nitelikte olup somut olaylarda ilgili mevzuat hükümlerine ayrıca "
    "bakılmalıdır.",
    "Özet bilgiler",
    "{Topic} nedir ve kimleri kapsar|Yapılması gereken işlemler|Sık yapılan hatalar",
};

struct KindKeyword {
    const char* keyword; // in the category's header or status text
    // Points at one of the constant kinds above; several keywords may share one kind.
    const DocumentKind* kind;
};

// Checked in order: the first keyword found decides.
constexpr KindKeyword kKeywords[] = {
    {"MADDE", &kArticle},
    {"DANIŞTAY", &kCourtDecision},
    {"SİRKÜLER", &kCircular},
    {"ÖZELGE", &kRuling},
    {"GENELGE", &kDirective},
    {"TEBLİĞ", &kCommunique},
    {"BAKANLAR KURULU", &kCabinetDecision},
    {"BKK", &kCabinetDecision},
    {"BK KARAR", &kCabinetDecision},
    {"BAK.KUR", &kCabinetDecision},
    {"YÖNETMELİ", &kRegulation},
    {"EVRAK", &kForms},
    {"ANLAŞMA", &kAgreement},
    {"DEĞİŞİKLİK", &kLaw},
    {"KANUNLAR", &kLaw},
    {"- GENEL", &kGeneral},
    {"KANUN ", &kArticle},
};

} // namespace

const DocumentKind& documentKind(const content::CategoryDescriptor& row) {
    // A blank follows each text, so a header ending in "KANUN" still matches the "KANUN " keyword.
    // That keyword's trailing blank keeps it from matching words that only begin with KANUN.
    // Matching is case-sensitive against upper-case keywords with Turkish İ and Ş.
    const QString texts = row.headerText() + u' ' + row.statusText() + u' ';
    // The first hit wins, so order settles overlaps. A header with both "MADDE" and "KANUN " is an
    // article. One with both "DANIŞTAY" and "GENELGE" is a court decision. Four spellings lead to
    // the cabinet decision kind.
    for (const KindKeyword& keyword : kKeywords) {
        if (texts.contains(QString::fromUtf8(keyword.keyword)))
            return *keyword.kind;
    }
    // Reached only when no keyword occurs in either text.
    return kGeneral;
}

} // namespace pelvano::tool
