/*
 * Generates filler documents in the rich-edit RTF dialect from a fixed Turkish word list. The
 * constructor escapes each word once, both plain and capitalised, so building a document only
 * concatenates ready bytes. Title words stay unescaped because document() escapes the whole title.
 * All randomness comes from next(), so the seed and the order of calls decide every word.
 */
#include "corpus_text.h"

#include "rich_edit_rtf.h"
#include "turkish_case.h"

#include "content/codepage.h"

namespace pelvano::tool {

namespace {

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

constexpr int kTitleWords = 4;

// Converts to the CP1254 code page before RTF escaping, so the escaped bytes are in the Turkish
// code page.
QByteArray escaped(const QString& text) {
    QByteArray out;
    appendRtfText(out, content::toCp1254(text));
    return out;
}

} // namespace

CorpusText::CorpusText(quint64 seed) : state_(seed) {
    for (const char* word : kVocabulary) {
        const QString text = QString::fromUtf8(word);
        words_.push_back(escaped(text));
        capitalisedWords_.push_back(escaped(capitalisedTurkish(text)));
        titleWords_.push_back(capitalisedTurkish(text));
    }
}

// splitmix64: tiny, fast and defined bit for bit, unlike the standard distributions.
quint64 CorpusText::next() {
    // Each call adds a fixed step to the state and mixes the result, so the sequence depends only
    // on the seed and the number of calls made so far.
    quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

const QByteArray& CorpusText::word(bool capitalised) {
    const auto& list = capitalised ? capitalisedWords_ : words_;
    return list[next() % list.size()];
}

QString CorpusText::title(int index, int indexDigits) {
    // The index is zero-padded to indexDigits: index 7 with 3 digits gives "Belge 007 -". Four
    // random capitalised words follow, each after a blank.
    QString title = QStringLiteral("Belge %1 -").arg(index, indexDigits, 10, QLatin1Char('0'));
    for (int i = 0; i < kTitleWords; ++i)
        title += u' ' + titleWords_[next() % titleWords_.size()];
    return title;
}

void CorpusText::appendSentence(QByteArray& out) {
    // Gives 6 to 17 words (6 plus 0 to 11); only the first word is capitalised.
    const int words = 6 + int(next() % 12);
    out += word(true);
    for (int i = 1; i < words; ++i) {
        out += ' ';
        out += word(false);
    }
    out += ". ";
}

QByteArray CorpusText::document(const QString& title, qint64 size) {
    QByteArray out = richEditHeader();
    out.reserve(size + 256);
    // The heading is centred and bold in colour 1, font 0, at 12 points. The next line switches to
    // a justified, plain body in colour 0 at 10 points.
    out += "\\pard\\qc\\cf1\\b\\f0\\fs24 ";
    appendRtfText(out, content::toCp1254(title));
    out += "\\par\r\n\\pard\\qj\\cf0\\b0\\fs20 ";
    // Size is checked only before each paragraph, so the result runs past size by up to one
    // paragraph. If size is no larger than the heading part, the document has no body.
    while (out.size() < size) {
        // About one paragraph in eight gets a bold colour-2 line of two words before it.
        if (next() % 8 == 0) {
            out += "\\cf2\\b ";
            out += word(true);
            out += ' ';
            out += word(false);
            out += "\\cf0\\b0\\par\r\n";
        }
        for (int sentences = 3 + int(next() % 5); sentences > 0; --sentences)
            appendSentence(out);
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

} // namespace pelvano::tool
