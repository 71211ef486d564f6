/*
 * Writes the same block calls as the HTML writer, but into a code page 1254 RTF byte string. It
 * tracks the last paragraph kind, boldness, colour and font size, so control words appear only
 * when a block needs different ones. The constructor writes the header and the centred, bold,
 * navy, 12-point title, and the member defaults mirror that state, so the first block emits only
 * what differs from the title. A control word sets needsDelimiter_, and text() then writes the
 * space that ends it before any text. endParagraph clears the flag because \par is followed by a
 * line break.
 */
#include "corpus_rtf_writer.h"

#include "content/codepage/codepage.h"

#include <utility>

namespace pelvano::synthetic {

namespace {

// Room for the closing brace and a little over the size, so the buffer grows only rarely.
constexpr qint64 kSlack = 1024;

} // namespace

CorpusRtfWriter::CorpusRtfWriter(const QString& title, qint64 expectedSize) {
    out_.reserve(expectedSize + kSlack);
    out_ += richEditHeader();
    // Must agree with the member defaults (Centred, bold, colour 1, title size), or the first
    // setCharacters would skip a change it needs.
    out_ += "\\pard\\qc\\cf1\\b\\f0\\fs24 ";
    appendRtfText(out_, content::toCp1254(title));
    out_ += "\\par\r\n";
}

void CorpusRtfWriter::heading(const Sentence& drawn) {
    startParagraph(Paragraph::Justified);
    setCharacters(true, RtfColour::Red);
    words(drawn);
    endParagraph();
}

void CorpusRtfWriter::bulletItem(const Sentence& drawn) {
    startParagraph(Paragraph::Bullet);
    setCharacters(false, RtfColour::Automatic);
    words(drawn);
    out_ += '.';
    endParagraph();
}

void CorpusRtfWriter::beginArticle(int number) {
    startParagraph(Paragraph::Justified);
    setCharacters(true, RtfColour::Automatic);
    // After a heading this writes \cf0 (bold is unchanged), then a delimiter space and "Madde 3";
    // the following \b0 and text(" -") give "\b0  -", the first space ending the control word.
    text("Madde " + QByteArray::number(number));
    setCharacters(false, RtfColour::Automatic);
    text(" -");
}

void CorpusRtfWriter::sentence(const Sentence& drawn, bool red) {
    text(" ");
    setCharacters(false, red ? RtfColour::Red : RtfColour::Automatic);
    words(drawn);
    out_ += '.';
}

void CorpusRtfWriter::link() {
    text(" ");
    appendLinkField(out_, kLinkUrl, kLinkText);
}

void CorpusRtfWriter::endParagraph() {
    out_ += "\\par\r\n";
    needsDelimiter_ = false;
}

QByteArray CorpusRtfWriter::finish() {
    out_ += "}\r\n";
    return std::move(out_);
}

void CorpusRtfWriter::startParagraph(Paragraph paragraph) {
    // Paragraph properties carry over from one \par to the next, so a repeated kind writes nothing
    // apart from the label each bullet item needs.
    if (paragraph == paragraph_) {
        if (paragraph == Paragraph::Bullet)
            out_ += kBulletLabel;
        return;
    }
    controlWord("\\pard");
    if (paragraph == Paragraph::Bullet) {
        out_ += kBulletLabel;
        out_ += kBulletParagraph;
    } else {
        out_ += "\\qj";
    }
    paragraph_ = paragraph;
}

void CorpusRtfWriter::setCharacters(bool bold, RtfColour colour) {
    if (colour != colour_)
        controlWord("\\cf" + QByteArray::number(int(colour)));
    if (bold != bold_)
        controlWord(bold ? "\\b" : "\\b0");
    // The title is the only text at \fs24; the first block after it drops to \fs20 once, and
    // titleSize_ stays false afterwards.
    if (titleSize_)
        controlWord("\\fs20");
    bold_ = bold;
    colour_ = colour;
    titleSize_ = false;
}

void CorpusRtfWriter::controlWord(QByteArrayView word) {
    out_.append(word);
    needsDelimiter_ = true;
}

void CorpusRtfWriter::text(QByteArrayView rtfText) {
    if (needsDelimiter_)
        out_ += ' ';
    needsDelimiter_ = false;
    out_.append(rtfText);
}

void CorpusRtfWriter::words(const Sentence& drawn) {
    text(drawn.words[0]->capitalisedRtf);
    for (int i = 1; i < drawn.count; ++i) {
        out_ += ' ';
        out_ += drawn.words[size_t(i)]->rtf;
    }
}

} // namespace pelvano::synthetic
