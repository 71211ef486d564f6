/*
 * Builds one HTML string block by block. The constructor writes the document head and the escaped
 * title as a centred navy heading. CorpusText::compose then appends blocks through the public
 * calls, and finish closes any open list and the body and hands the string over. Besides the
 * growing string, the only state is whether a <ul> is open, which lets consecutive bullet items
 * share one list until another block or finish closes it.
 */
#include "corpus_html_writer.h"

#include <utility>

namespace pelvano::synthetic {

namespace {

constexpr qint64 kSlack = 1024;

} // namespace

CorpusHtmlWriter::CorpusHtmlWriter(const QString& title, qint64 expectedSize) {
    // Reserves the requested size plus slack, so a document that ends a little past size usually
    // fits without the buffer growing.
    out_.reserve(expectedSize + kSlack);
    out_ += QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                           "<h1 align=\"center\" style=\"color:#000080\">") +
            title.toHtmlEscaped() + QStringLiteral("</h1>");
}

void CorpusHtmlWriter::heading(const Sentence& drawn) {
    closeList();
    out_ += QStringLiteral("<p><b><span style=\"color:#c00000\">");
    words(drawn);
    out_ += QStringLiteral("</span></b></p>");
}

void CorpusHtmlWriter::bulletItem(const Sentence& drawn) {
    // Only the first item of a run opens the list; heading, beginArticle and finish close it
    // through closeList.
    if (!inList_)
        out_ += QStringLiteral("<ul>");
    inList_ = true;
    out_ += QStringLiteral("<li>");
    words(drawn);
    out_ += QStringLiteral(".</li>");
}

void CorpusHtmlWriter::beginArticle(int number) {
    closeList();
    out_ += QStringLiteral("<p align=\"justify\"><b>Madde %1</b> -").arg(number);
}

void CorpusHtmlWriter::sentence(const Sentence& drawn, bool red) {
    out_ += u' ';
    if (red)
        out_ += QStringLiteral("<span style=\"color:#c00000\">");
    words(drawn);
    out_ += u'.';
    if (red)
        out_ += QStringLiteral("</span>");
}

void CorpusHtmlWriter::link() {
    out_ += QStringLiteral(" <a href=\"");
    out_ += QStringView(kLinkUrl);
    out_ += QStringLiteral("\">");
    out_ += QStringView(kLinkText);
    out_ += QStringLiteral("</a>");
}

void CorpusHtmlWriter::endParagraph() {
    out_ += QStringLiteral("</p>");
}

QString CorpusHtmlWriter::finish() {
    closeList();
    out_ += QStringLiteral("</body></html>");
    // Moves the string out rather than copying the whole document.
    return std::move(out_);
}

void CorpusHtmlWriter::closeList() {
    if (inList_)
        out_ += QStringLiteral("</ul>");
    inList_ = false;
}

void CorpusHtmlWriter::words(const Sentence& drawn) {
    // Words are appended unescaped, which holds because every vocabulary entry is plain lowercase
    // letters; the first word takes its capitalised form.
    out_ += drawn.words[0]->capitalised;
    for (int i = 1; i < drawn.count; ++i) {
        out_ += u' ';
        out_ += drawn.words[size_t(i)]->text;
    }
}

} // namespace pelvano::synthetic
