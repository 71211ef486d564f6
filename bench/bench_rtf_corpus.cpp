/*
 * Builds synthetic Turkish legal-text documents of about a requested size, as RTF in the rich-edit
 * control's style and as HTML, from one seeded word generator. Each builder makes its own Words
 * from the seed and appends paragraphs in a fixed cycle until the size is reached, so equal size
 * and seed give an equal document. The RTF builder passes each sentence through escaped, which
 * encodes it in code page 1254 and writes bytes above ASCII as hex escapes.
 */
#include "bench_rtf_corpus.h"

#include <QStringEncoder>
#include <QStringList>

namespace pelvano::bench {
namespace {

const QStringList kWords = {
    "vergi",  "mükellef",  "kazanç",   "gelir",    "işçi",    "ücret",      "şirket",    "madde",
    "kanunu", "beyanname", "tahakkuk", "ödeme",    "süresi",  "içinde",     "göre",      "değer",
    "katma",  "indirim",   "istisna",  "kurumlar", "İdaresi", "Başkanlığı", "tebliğ",    "uyarınca",
    "ğümrük", "çalışan",   "sigorta",  "prim",     "ölçü",    "ıslah",      "düzenleme", "hüküm"};

class Words {
public:
    explicit Words(unsigned seed) : state_(seed * 2654435761u + 1) {}

    QString sentence(int count) {
        QStringList words;
        for (int i = 0; i < count; ++i)
            words << kWords.at(next() % kWords.size());
        QString text = words.join(' ');
        text[0] = text[0].toUpper();
        return text + '.';
    }
    unsigned next() {
        state_ = state_ * 1103515245u + 12345u;
        // The shift drops the low 8 bits of the linear congruential state, which repeat with short
        // periods; unsigned arithmetic wraps here and in the constructor.
        return state_ >> 8;
    }

private:
    unsigned state_;
};

// Text as the rich-edit control escapes it: ASCII as is, code-page-1254 letters as \'xx.
QByteArray escaped(const QString& text) {
    QStringEncoder encoder("windows-1254");
    const QByteArray bytes = encoder.encode(text);
    QByteArray out;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x80 pass through; others become \'xx in lowercase hex, e.g. byte 0xE7 as
        // \'e7.
        if (byte < 0x80)
            out += c;
        else
            out += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
    }
    return out;
}

} // namespace

QByteArray richEditDocument(int size, unsigned seed) {
    Words words(seed);
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\deflang1055{\\fonttbl{\\f0\\fnil"
                     "\\fcharset162 Tahoma;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
                     "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
                     "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\qc\\lang1055"
                     "\\b\\f0\\fs24 " +
                     escaped(words.sentence(5).toUpper()) + "\\b0\\par\r\n";
    // The size is checked before each paragraph, so the result overshoots it by up to one
    // paragraph and the closing brace.
    for (int paragraph = 0; rtf.size() < size; ++paragraph) {
        // Paragraphs 3, 10, 17, ... are bullets; the continue also skips the link, so paragraph 38
        // (38 % 7 == 3, 38 % 11 == 5) has none.
        if (paragraph % 7 == 3) {
            rtf += "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb"
                   "\\'b7}}\\fi-720\\li720\\fs20 " +
                   escaped(words.sentence(8)) + "\\par\r\n";
            continue;
        }
        rtf += "\\pard\\qj\\fs20 \\b Madde " + QByteArray::number(paragraph) + "\\b0  - " +
               escaped(words.sentence(20)) + " \\cf1 " + escaped(words.sentence(4)) + "\\cf0  " +
               escaped(words.sentence(30));
        if (paragraph % 11 == 5)
            rtf += " {\\field{\\*\\fldinst{HYPERLINK \"http://www.gib.gov.tr/\"}}{\\fldrslt{\\ul"
                   "\\cf2 Gelir \\'ddaresi}}}\\f0\\fs20 ";
        rtf += "\\par\r\n";
    }
    return rtf + "}\r\n";
}

QString htmlDocument(int size, unsigned seed) {
    Words words(seed);
    QString html = "<html><head><meta charset=\"utf-8\"></head><body><h1>" +
                   words.sentence(5).toUpper() + "</h1>";
    // size is compared with UTF-16 code units, so the UTF-8 encoding is longer where Turkish
    // letters occur.
    for (int paragraph = 0; html.size() < size; ++paragraph) {
        if (paragraph % 7 == 3) {
            html += "<ul><li>" + words.sentence(8) + "</li><li>" + words.sentence(6) + "</li></ul>";
        } else if (paragraph % 13 == 6) {
            html += "<table border=\"1\"><tr><td>" + words.sentence(3) + "</td><td>" +
                    words.sentence(4) + "</td></tr></table>";
        } else {
            html += "<p align=\"justify\"><b>Madde " + QString::number(paragraph) + "</b> - " +
                    words.sentence(20) + " <span style=\"color:#ff0000\">" + words.sentence(4) +
                    "</span> " + words.sentence(30) +
                    " <a href=\"http://www.gib.gov.tr/\">Gelir İdaresi</a> x<sup>2</sup></p>";
        }
    }
    return html + "</body></html>";
}

} // namespace pelvano::bench
