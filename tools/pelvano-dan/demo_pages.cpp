/*
 * Builds the demo library pages that belong to no category, each as a RichEditRtf document
 * returned as bytes. Three helpers turn UTF-8 literals into QStrings and apply the shared layout.
 * Body paragraphs are justified by default, headings are left-aligned in the heading style, and
 * each bullet string becomes one item. Every function builds a new document from constants, so
 * repeated calls return the same bytes.
 */
#include "demo_pages.h"

#include "rich_edit_rtf.h"

namespace pelvano::tool {

namespace {

using Alignment = RichEditRtf::Alignment;

// Each string becomes its own bullet paragraph, in the order given.
void addBullets(RichEditRtf& document, std::initializer_list<const char*> items) {
    for (const char* item : items)
        document.bulletItem(QString::fromUtf8(item));
}

// The defaults give a justified body paragraph. Titles, headings and notes override the alignment
// and style.
void addParagraph(RichEditRtf& document, const char* text, Alignment alignment = Alignment::Justify,
                  RtfStyle style = kBodyStyle) {
    document.paragraph(QString::fromUtf8(text), alignment, style);
}

// Headings are always left-aligned in the heading style, so all pages share one look for them.
void addHeading(RichEditRtf& document, const char* text) {
    addParagraph(document, text, Alignment::Left, kHeadingStyle);
}

} // namespace

// Each section gets one bullet, then a paragraph explains how to reach a category and open a
// document.
QByteArray startPage() {
    RichEditRtf page;
    addParagraph(page, "PELVANO MALİ MEVZUAT VE DANIŞMA PROGRAMINA HOŞ GELDİNİZ", Alignment::Centre,
                 kTitleStyle);
    addHeading(page, "Bu kitaplık örnek içeriktir");
    addParagraph(page, "Gördüğünüz kitaplık, programı denemeniz için hazırlanmış tanıtım "
                       "amaçlı örnek içerik taşır. Belgeler gerçek mevzuat metinleri değildir "
                       "ve hukuki dayanak olarak kullanılamaz.");
    addHeading(page, "Bölümler");
    addBullets(page,
               {"Vergi Mevzuatı: vergi kanunlarının maddeleri, Bakanlar Kurulu kararları, "
                "tebliğler, sirkülerler, özelgeler, iç genelgeler ve Danıştay kararları.",
                "Şirketler Hukuku: anonim ve limited şirketler, Türk Ticaret Kanunu, "
                "kooperatifler, dernekler ve serbest bölgeler.",
                "Sosyal Güvenlik: sosyal sigortalar ve genel sağlık sigortası, Bağ-Kur, iş ve "
                "işsizlik sigortası mevzuatı, insan kaynakları evrakları.",
                "Mali Müşavir: meslek mevzuatı, meslek kararları, muhasebe sistemi, teşvik "
                "tebliğleri ve güncel bilgiler.",
                "Çalışma Dosyaları: kendi belgelerinizi saklayıp düzenleyebileceğiniz bölüm."});
    addHeading(page, "Nasıl kullanılır?");
    addParagraph(page, "Ana menüden bir bölüm seçin. Bölüm penceresinde menüden ya da ağaçtan "
                       "bir kategori seçtiğinizde kategorinin belgeleri listelenir; listedeki "
                       "bir belgeye tıkladığınızda belge bu alanda açılır. Belgelerde anahtar "
                       "kelimeyle arama yapabilir, sık kullandığınız belgeleri Popüler "
                       "listesine ekleyebilirsiniz.");
    // The link shows only the host, while its target keeps the scheme and trailing slash.
    page.linkParagraph(QStringLiteral("Resmî Gazete'nin güncel sayıları için: "),
                       QStringLiteral("https://www.resmigazete.gov.tr/"),
                       QStringLiteral("www.resmigazete.gov.tr"), Alignment::Justify);
    // Ends with a left-aligned note pointing to the help menu.
    addParagraph(page, "Programın kullanımıyla ilgili ayrıntılar Yardım menüsündedir.",
                 Alignment::Left, kNoteStyle);
    return page.document();
}

// Written as the single entry of the second start-page archive.
QByteArray announcementsPage() {
    RichEditRtf page;
    addParagraph(page, "DUYURULAR", Alignment::Centre, kTitleStyle);
    addParagraph(page, "Bu sayfa program ve içerik güncellemeleriyle ilgili duyurular içindir. "
                       "Tanıtım kitaplığında yalnızca örnek duyurular bulunur.");
    addBullets(page, {"İçerik güncellemesi ana menüdeki Güncelleme İşlemleri komutuyla yapılır.",
                      "Güncellemeden önce Çalışma Dosyalarınızı yedeklemeniz önerilir."});
    return page.document();
}

// Becomes the description entry of each favourites archive, written before the one sample
// favourite.
QByteArray favouritesDescription() {
    RichEditRtf page;
    addParagraph(page, "POPÜLER KAYITLAR HAKKINDA", Alignment::Centre, kTitleStyle);
    addParagraph(page, "Popüler listesi, sık başvurduğunuz belgelerin kopyalarını bir arada "
                       "saklamanız içindir. Her bölümün kendi Popüler listesi vardır.");
    addHeading(page, "Popüler İşlemler menüsü");
    addBullets(page, {"Göster: Popüler listesindeki belgeleri listeler.",
                      "Ekle: açık olan belgeyi, liste başlığı ve belge adıyla birlikte Popüler "
                      "listesine kopyalar.",
                      "Sil: listede seçili belgeyi Popüler listesinden çıkarır.",
                      "Tüm Popüler Kayıtları Sil: bu açıklama dışındaki bütün kayıtları siler."});
    addParagraph(page, "Popüler listesine eklenen belge bir kopyadır; içerik güncellendiğinde "
                       "kopya değişmez. Bu açıklama belgesi silinemez.");
    return page.document();
}

// The runs of dots are blanks for the user to fill in.
QByteArray leaseContractSample() {
    RichEditRtf page;
    addParagraph(page, "İŞYERİ KİRA SÖZLEŞMESİ", Alignment::Centre, kTitleStyle);
    addParagraph(page, "Aşağıda imzaları bulunan taraflar arasında, aşağıdaki şartlarla bir "
                       "kira sözleşmesi yapılmıştır. Örnek metni kendi bilgilerinizle "
                       "düzenleyerek kullanabilirsiniz.");
    addHeading(page, "Sözleşmenin şartları");
    addBullets(page, {"Kiralanan yer: ..................................",
                      "Aylık kira bedeli: .......... TL (gelir vergisi stopajı kiracıca "
                      "kesilir)",
                      "Kira süresi: 1 (bir) yıl, başlangıç tarihi: ../../...."});
    // The run of spaces sets the two signature labels apart on one centred line. Here the style is
    // given inline rather than as a named constant.
    addParagraph(page, "Kiraya Veren                                   Kiracı", Alignment::Centre,
                 {true, false, RtfColour::Automatic, 20});
    return page.document();
}

QByteArray meetingNotesSample() {
    RichEditRtf page;
    addParagraph(page, "MÜŞTERİ GÖRÜŞME NOTLARI", Alignment::Centre, kTitleStyle);
    // Left-aligned, unlike the justified body paragraphs around it.
    addParagraph(page, "Görüşülen firma: Örnek Gıda Ticaret Ltd. Şti.", Alignment::Left);
    addHeading(page, "Konuşulan konular");
    addBullets(page, {"Yıl sonu değerleme işlemleri ve stok sayımı",
                      "KDV iade başvurusu için eksik belgeler",
                      "Yeni işe giren iki çalışanın işe giriş bildirgeleri"});
    addParagraph(page, "Bir sonraki görüşme ayın son haftasında yapılacaktır.");
    return page.document();
}

} // namespace pelvano::tool
