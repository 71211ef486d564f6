/*
 * Lays out an RTF report and turns it into pages on worker threads. requestedPages builds a fresh
 * text document and PageRenderer on each call. prepare records every page into a QPicture with its
 * lines and joined text, reporting progress as it goes. writePdfPages paints the renderer straight
 * into a PDF file. Only the request, moved into each task, crosses threads; each layout object
 * lives and dies on its worker.
 */
#include "prepared_pages.h"

#include "output/core/export_file.h"
#include "output/core/page_renderer.h"
#include "rtf/rtf_document.h"

#include <QPainter>
#include <QPromise>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentRun>

namespace pelvano::output {

namespace {

// The renderer is made, used and dropped on the thread that calls this, with its document.
PageRenderer requestedPages(const PageRequest& request) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(request.font);
    rtf::readDocument(request.rtf, *document);
    return PageRenderer(std::move(document), request.which, request.texts);
}

void prepare(const PageRequest& request, QPromise<PreparedPages>& promise) {
    const PageRenderer renderer = requestedPages(request);
    const int count = renderer.pageCount();
    // Progress runs from 0 to the page count and is set to index + 1 after each page. For 3 pages
    // it reports 1, 2, 3, so the bar is full only once the last page is drawn.
    promise.setProgressRange(0, count);
    PreparedPages prepared;
    for (int index = 0; index < count; ++index) {
        // A cancelled run returns without adding a result, so the future finishes with no result;
        // the preview opener checks for exactly that.
        if (promise.isCanceled())
            return;
        QPicture page;
        QPainter painter(&page);
        renderer.paintPage(painter, index);
        painter.end();
        prepared.pages << page;
        QList<PageLine> lines = renderer.pageLines(index);
        QStringList texts;
        for (const PageLine& line : lines)
            texts << line.text;
        // Each page's text and lines are appended together, so pages, texts and lines share the
        // same index for every page.
        prepared.texts << texts.join(QLatin1Char('\n'));
        prepared.lines << std::move(lines);
        promise.setProgressValue(index + 1);
    }
    promise.addResult(std::move(prepared));
}

} // namespace

QFuture<PreparedPages> preparePages(PageRequest request) {
    return QtConcurrent::run([request = std::move(request)](QPromise<PreparedPages>& promise) {
        prepare(request, promise);
    });
}

QFuture<QString> writePdfPages(PageRequest request, QString path) {
    return QtConcurrent::run([request = std::move(request), path = std::move(path)] {
        const PageRenderer renderer = requestedPages(request);
        QString reason;
        const auto paint = [&renderer](QPainter& painter, int index) {
            renderer.paintPage(painter, index);
        };
        // An empty string means success; otherwise it holds the reason writePdfFile gave.
        return writePdfFile(path, renderer.pageCount(), paint, &reason) ? QString() : reason;
    });
}

void playPage(QPainter& painter, const QPicture& page) {
    // A picture scales itself from the resolution it was drawn at to the painter's device.
    painter.drawPicture(0, 0, page);
}

} // namespace pelvano::output
