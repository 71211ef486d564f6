/*
 * Holds a fixed list of UTF-8 Turkish tax-law words. On first use it turns each into a CorpusWord
 * with its plain and capitalised forms, both as QString and as escaped code page 1254 RTF. The
 * writers append these prepared forms directly, so escaping and capitalising happen once per word
 * rather than once per sentence. CorpusText picks words by index into the result, so the order of
 * the list is part of what a seed produces: reordering, adding or removing a word changes every
 * generated document.
 */
#include "corpus_words.h"

#include "rich_edit_rtf.h"

#include "content/codepage/codepage.h"

namespace pelvano::synthetic {

namespace {

// Kept to lowercase letters with no markup or RTF special characters, which the HTML writer
// depends on when it appends words unescaped.
constexpr const char* kVocabulary[] = {
    "vergi",      "kanun",      "madde",      "beyanname",  "mükellef",  "işletme",    "ödeme",
    "şirket",     "gümrük",     "ücret",      "değer",      "tarih",     "sayılı",     "kazanç",
    "gelir",      "gider",      "indirim",    "istisna",    "tebliğ",    "özelge",     "sirküler",
    "karar",      "danıştay",   "dairesi",    "idare",      "tahsil",    "tarh",       "beyan",
    "süre",       "ceza",       "ziyaı",      "usulsüzlük", "defter",    "belge",      "fatura",
    "irsaliye",   "müstahsil",  "makbuz",     "serbest",    "meslek",    "kurumlar",   "katma",
    "damga",      "harç",       "emlak",      "taşıt",      "tüketim",   "özel",       "yıllık",
    "aylık",      "geçici",     "kesin",      "oran",       "tutar",     "matrah",     "hesap",
    "dönem",      "bilanço",    "amortisman", "değerleme",  "stok",      "alacak",     "borç",
    "teminat",    "haciz",      "tecil",      "gecikme",    "zammı",     "faiz",       "iade",
    "mahsup",     "tevkifat",   "stopaj",     "kira",       "menkul",    "sermaye",    "iştirak",
    "ortaklık",   "tasfiye",    "birleşme",   "devir",      "bölünme",   "yurt",       "dışı",
    "ihracat",    "ithalat",    "teslim",     "hizmet",     "sözleşme",  "noter",      "tapu",
    "sigorta",    "prim",       "işveren",    "sigortalı",  "çalışan",   "kıdem",      "tazminat",
    "izin",       "bildirge",   "muhtasar",   "elektronik", "ortamda",   "gönderilir", "uygulanır",
    "hesaplanır", "düzenlenir", "yapılır",    "olarak",     "ilgili",    "gereken",    "hükümleri",
    "uyarınca",   "kapsamında", "için",       "ile",        "ve",        "veya",       "ancak",
    "ayrıca",     "şekilde",    "göre",       "kadar",      "üzerinden", "tarafından", "bakımından",
};

// Turkish capitals by hand rather than through the locale, so that every machine writes the
// same bytes: i becomes İ and ı becomes I.
QString capitalised(const QString& word) {
    // word must not be empty, which every vocabulary entry satisfies; "işletme" gives "İşletme",
    // while "ödeme" goes through toUpper to "Ödeme".
    const QChar first = word.front();
    const QChar capital = first == u'i'   ? QChar(u'İ')
                          : first == u'ı' ? QChar(u'I')
                                          : first.toUpper();
    return capital + word.sliced(1);
}

QByteArray escaped(const QString& text) {
    QByteArray out;
    // Converts to code page 1254 first, so each letter outside ASCII becomes one byte and then one
    // \'xx escape.
    appendRtfText(out, content::toCp1254(text));
    return out;
}

std::vector<CorpusWord> buildWords() {
    std::vector<CorpusWord> words;
    for (const char* word : kVocabulary) {
        CorpusWord entry;
        // The literals are UTF-8, so they must be decoded as such for the Turkish letters to
        // survive.
        entry.text = QString::fromUtf8(word);
        entry.capitalised = capitalised(entry.text);
        entry.rtf = escaped(entry.text);
        entry.capitalisedRtf = escaped(entry.capitalised);
        words.push_back(std::move(entry));
    }
    return words;
}

} // namespace

const std::vector<CorpusWord>& corpusWords() {
    // Built once by a function-local static, whose initialisation C++ makes thread-safe; the
    // returned reference stays valid for the rest of the program.
    static const std::vector<CorpusWord> words = buildWords();
    return words;
}

} // namespace pelvano::synthetic
