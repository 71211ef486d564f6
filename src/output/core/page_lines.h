#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace pelvano::output {

// A line of text printed on a page and where it stands, in points from the sheet's top left
// corner: what finding in the preview searches and marks.
struct PageLine {
    QString text;
    QRectF box;
    // The x of every character boundary: text.size() + 1 of them.
    QList<qreal> edges;

    // Where characters [start, start + length) stand.
    QRectF boxOf(int start, int length) const;
};

// A place a text was found: a part of a line, or a whole page whose lines are not known (a
// report opened from a PDF file).
struct PageHit {
    int page = -1;
    int line = -1;
    int start = 0;
    int length = 0;
    QRectF box = {}; // empty for a whole page

    bool found() const { return page >= 0; }
};

// The pages' texts as found: the lines of each page where known, else its text.
struct FindablePages {
    const QList<QList<PageLine>>& lines;
    const QList<QString>& texts;
};

// The first place after `after` holding `text`, compared as the search compares, round to
// the start; without `after`, the first place from the start of page `fromPage` (from 0).
// Not found when no page holds it.
PageHit findNextHit(const FindablePages& pages, const QString& text, const PageHit& after,
                    int fromPage);

} // namespace pelvano::output
