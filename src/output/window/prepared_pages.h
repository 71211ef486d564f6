#pragma once

#include "output/core/page_lines.h"
#include "output/core/report_template.h"

#include <QByteArray>
#include <QFont>
#include <QFuture>
#include <QList>
#include <QPicture>
#include <QStringList>

class QPainter;

namespace pelvano::output {

// Pages drawn once and played as often as needed: on the preview, a printer or a PDF.
struct PreparedPages {
    QList<QPicture> pages;
    QStringList texts;            // each page's text, for finding pages
    QList<QList<PageLine>> lines; // each page's lines where known, for marking what is found

    FindablePages findable() const { return {.lines = lines, .texts = texts}; }
};

// A document to lay out as a report: its RTF and the font it starts from.
struct PageRequest {
    QByteArray rtf;
    QFont font;
    ReportTemplate which = ReportTemplate::Full;
    ReportTexts texts;
};

// Lays the document out and draws its pages on a worker thread. Progress counts pages; a
// cancelled preparation stops between pages.
QFuture<PreparedPages> preparePages(PageRequest request);

// Writes the request's pages as a PDF file on a worker thread, replacing the file whole or
// not at all. The result is the reason of a failure, empty on success.
QFuture<QString> writePdfPages(PageRequest request, QString path);

// Plays a prepared page with the painter's origin at the sheet's top left corner, scaled to
// the painter's device.
void playPage(QPainter& painter, const QPicture& page);

} // namespace pelvano::output
