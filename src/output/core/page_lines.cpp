#include "page_lines.h"

#include "content/codepage/text_folding.h"

#include <tuple>

namespace pelvano::output {
namespace {

auto order(const PageHit& hit) {
    return std::tuple(hit.page, hit.line, hit.start);
}

// Every place on page `page` holding the folded text, in reading order.
QList<PageHit> hitsOnPage(const FindablePages& pages, int page, const QString& folded) {
    QList<PageHit> hits;
    const QList<PageLine> lines = pages.lines.value(page);
    if (lines.isEmpty()) {
        if (content::foldText(pages.texts.value(page)).contains(folded))
            hits.append(PageHit{.page = page});
        return hits;
    }
    for (int line = 0; line < lines.size(); ++line) {
        const QString text = content::foldText(lines.at(line).text);
        for (qsizetype at = text.indexOf(folded); at >= 0; at = text.indexOf(folded, at + 1)) {
            hits.append(PageHit{.page = page,
                                .line = line,
                                .start = int(at),
                                .length = int(folded.size()),
                                .box = lines.at(line).boxOf(int(at), int(folded.size()))});
        }
    }
    return hits;
}

} // namespace

QRectF PageLine::boxOf(int start, int length) const {
    if (start < 0 || length <= 0 || start + length >= edges.size())
        return {};
    return QRectF(QPointF(edges.at(start), box.top()),
                  QPointF(edges.at(start + length), box.bottom()));
}

PageHit findNextHit(const FindablePages& pages, const QString& text, const PageHit& after,
                    int fromPage) {
    if (text.isEmpty())
        return {};
    // Folding keeps one character for one, so places in the folded text are places in the line.
    const QString folded = content::foldText(text);
    const int count = int(pages.texts.size());
    if (count == 0)
        return {};
    const int first = after.found() ? after.page : fromPage;
    for (int step = 0; step <= count; ++step) {
        const int page = (first + step) % count;
        for (const PageHit& hit : hitsOnPage(pages, page, folded)) {
            // Past the first page every place is after `after`; back on it, round the end.
            if (step > 0 || !after.found() || order(hit) > order(after))
                return hit;
        }
    }
    return {};
}

} // namespace pelvano::output
