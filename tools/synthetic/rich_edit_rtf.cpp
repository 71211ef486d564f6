/*
 * Produces RTF in the Windows rich-edit control's dialect. Free functions supply the header, text
 * escaping and link fields shared with CorpusRtfWriter, while RichEditRtf builds whole documents
 * paragraph by paragraph into body_. Each public call runs startParagraph, setStyle, the text and
 * endParagraph in that order. The first two compare against the last written alignment, bullet
 * flag and style and emit only the differences. needsDelimiter_ records that a control word was
 * just written, so that text() inserts the space that terminates it.
 */
#include "rich_edit_rtf.h"

#include "content/codepage/codepage.h"

namespace pelvano::synthetic {

namespace {

const char* alignmentWord(RichEditRtf::Alignment alignment) {
    switch (alignment) {
    case RichEditRtf::Alignment::Centre:
        return "\\qc";
    case RichEditRtf::Alignment::Justify:
        return "\\qj";
    case RichEditRtf::Alignment::Left:
        break;
    }
    // Left writes no alignment word because \pard already resets a paragraph to left alignment.
    return "";
}

} // namespace

void appendRtfText(QByteArray& out, QByteArrayView cp1254Text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : cp1254Text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            // Upper-half bytes become lowercase hex escapes, so 0xE7 becomes \'e7; lower-half
            // bytes pass through, with only the three RTF specials backslashed.
            const char escape[] = {'\\', '\'', kHex[byte >> 4], kHex[byte & 0xF]};
            out.append(escape, sizeof escape);
            continue;
        }
        if (c == '\\' || c == '{' || c == '}')
            out.append('\\');
        out.append(c);
    }
}

void appendLinkField(QByteArray& out, QStringView url, QStringView shownText) {
    out += "{\\field{\\*\\fldinst{HYPERLINK \"";
    appendRtfText(out, content::toCp1254(url));
    // \cf2 is the red entry of the header's colour table; the field's closing braces end every
    // control word inside it.
    out += "\"}}{\\fldrslt{\\ul\\cf2 ";
    appendRtfText(out, content::toCp1254(shownText));
    out += "}}}";
}

QByteArray richEditHeader() {
    // The colour table's leading empty entry is index 0, the automatic colour, followed by navy at
    // 1 and red at 2, matching RtfColour's values; the code page and \fcharset162 match the
    // toCp1254 bytes the text functions write, and font 1 serves the bullet labels.
    return QByteArrayLiteral(
        "{\\rtf1\\ansi\\ansicpg1254\\deff0\\deflang1055{\\fonttbl{\\f0\\fswiss\\fcharset162 "
        "Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
        "{\\colortbl ;\\red0\\green0\\blue128;\\red192\\green0\\blue0;}\r\n"
        "\\viewkind4\\uc1");
}

void RichEditRtf::paragraph(QStringView content, Alignment alignment, RtfStyle style) {
    startParagraph(alignment, false);
    setStyle(style);
    text(content);
    endParagraph();
}

void RichEditRtf::bulletItem(QStringView content, RtfStyle style) {
    startParagraph(Alignment::Left, true);
    setStyle(style);
    text(content);
    endParagraph();
}

void RichEditRtf::linkParagraph(QStringView content, QStringView url, QStringView shownText,
                                Alignment alignment) {
    startParagraph(alignment, false);
    setStyle(kBodyStyle);
    text(content);
    appendLinkField(body_, url, shownText);
    needsDelimiter_ = false;
    endParagraph();
}

QByteArray RichEditRtf::document() const {
    // Header, body and closing brace are joined on each call, so document() can be taken at any
    // point and building can continue afterwards.
    return richEditHeader() + body_ + "}\r\n";
}

void RichEditRtf::startParagraph(Alignment alignment, bool bullet) {
    // A further bullet item at the same alignment keeps the list's properties and only needs its
    // label; started_ excludes the very first paragraph, whose bullet_ is just the default.
    const bool continuesList = started_ && bullet && bullet_ && alignment == alignment_;
    if (continuesList) {
        body_ += kBulletLabel;
        return;
    }
    // A plain paragraph with the same alignment as the last writes nothing here and inherits the
    // previous properties; a change, or the first paragraph, resets them with \pard.
    if (!started_ || bullet != bullet_ || alignment != alignment_) {
        controlWord("\\pard");
        if (bullet) {
            body_ += kBulletLabel;
            body_ += kBulletParagraph;
        }
        body_ += alignmentWord(alignment);
        // Set again because whatever was appended last, whether \qj, \qc or the bullet group's
        // \li720, is a control word awaiting its delimiter.
        needsDelimiter_ = true;
    }
    alignment_ = alignment;
    bullet_ = bullet;
}

void RichEditRtf::setStyle(const RtfStyle& style) {
    const bool first = !started_;
    // On the first call the comparison is against RTF's defaults rather than style_, so
    // kTitleStyle writes \cf1\b\f0\fs24, and a following kHeadingStyle then writes only \cf2\fs20.
    if (first ? style.colour != RtfColour::Automatic : style.colour != style_.colour)
        controlWord("\\cf", int(style.colour));
    if (first ? style.bold : style.bold != style_.bold)
        controlWord(style.bold ? "\\b" : "\\b0");
    if (first ? style.italic : style.italic != style_.italic)
        controlWord(style.italic ? "\\i" : "\\i0");
    if (first)
        controlWord("\\f0");
    if (first || style.halfPoints != style_.halfPoints)
        controlWord("\\fs", style.halfPoints);
    style_ = style;
    started_ = true;
}

void RichEditRtf::controlWord(const char* word) {
    body_ += word;
    needsDelimiter_ = true;
}

void RichEditRtf::controlWord(const char* word, int parameter) {
    body_ += word;
    body_ += QByteArray::number(parameter);
    needsDelimiter_ = true;
}

void RichEditRtf::text(QStringView content) {
    if (needsDelimiter_)
        body_ += ' ';
    needsDelimiter_ = false;
    appendRtfText(body_, content::toCp1254(content));
}

void RichEditRtf::endParagraph() {
    // \par followed by a line break ends any pending control word, so no delimiter is owed
    // afterwards.
    body_ += "\\par\r\n";
    needsDelimiter_ = false;
}

} // namespace pelvano::synthetic
